#pragma once
// ProjectEditorSetting: the editor's project settings asset
// ("ProjectEditorSetting"): the font asset and the folders the UI asset export
// writes to. Only the authoring tools read it; the static properties go
// through the current world's asset, and read empty while there is none.
#include "framework/settings/FolderField.h"
#include "framework/singletons/AssetSingleton.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/render/FontAsset.h"

class ProjectEditorSetting : public Zindle::AssetSingleton<ProjectEditorSetting> {
 public:
  platform::Ref<platform::FontAsset> fontAsset;
  Zindle::FolderField uiAssetExportTextureFolder;
  Zindle::FolderField uiAssetExportPrefabFolder;

  static platform::FontAsset* FontAsset();
  static Zindle::FolderField UIAssetExportTextureFolder();
  static void SetUIAssetExportTextureFolder(const Zindle::FolderField& folder);
  static Zindle::FolderField UIAssetExportPrefabFolder();
  static void SetUIAssetExportPrefabFolder(const Zindle::FolderField& folder);
};
ZCLASS(ProjectEditorSetting, platform::ScriptableObject,
       FIELDS(fontAsset, uiAssetExportTextureFolder, uiAssetExportPrefabFolder))
