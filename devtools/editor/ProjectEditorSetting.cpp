/*
 * Gives static access to the settings asset, looking the instance up again on each call. Without
 * an instance the getters return null or an empty folder and the setters drop their value, so a
 * caller cannot tell an unset folder from an absent asset.
 */
#include "devtools/editor/ProjectEditorSetting.h"

platform::FontAsset* ProjectEditorSetting::FontAsset() {
  const ProjectEditorSetting* setting = Instance();
  return setting ? setting->fontAsset.get() : nullptr;
}

Zindle::FolderField ProjectEditorSetting::UIAssetExportTextureFolder() {
  const ProjectEditorSetting* setting = Instance();
  return setting ? setting->uiAssetExportTextureFolder : Zindle::FolderField{};
}

// Changes the instance in memory; nothing here saves the asset.
void ProjectEditorSetting::SetUIAssetExportTextureFolder(const Zindle::FolderField& folder) {
  if (ProjectEditorSetting* setting = Instance()) setting->uiAssetExportTextureFolder = folder;
}

Zindle::FolderField ProjectEditorSetting::UIAssetExportPrefabFolder() {
  const ProjectEditorSetting* setting = Instance();
  return setting ? setting->uiAssetExportPrefabFolder : Zindle::FolderField{};
}

void ProjectEditorSetting::SetUIAssetExportPrefabFolder(const Zindle::FolderField& folder) {
  if (ProjectEditorSetting* setting = Instance()) setting->uiAssetExportPrefabFolder = folder;
}
