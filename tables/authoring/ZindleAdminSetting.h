#pragma once
// The authoring tools' admin settings (settings asset "ZindleAdminSetting"): the folders of the object
// templates they create from. The static reads give the current world's asset fields, or empty
// folders while there is no asset.
#include "framework/settings/FolderField.h"
#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

namespace Zindle {

class ZindleAdminSetting : public AssetSingleton<ZindleAdminSetting> {
 public:
  FolderField prefabTemplateFolder;
  FolderField prefabInteractionFolder;

  static FolderField PrefabTemplateFolder();
  static FolderField PrefabInteractionFolder();
};
// Registered under the engine's asset base, as AssetSingleton has no declaration.
ZCLASS(ZindleAdminSetting, platform::ScriptableObject, FIELDS(prefabTemplateFolder, prefabInteractionFolder))

}  // namespace Zindle
