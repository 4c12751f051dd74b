/*
 * Fetches the instance anew on each call and returns the folder as a copy, so a caller's value
 * outlives the settings object.
 */
#include "tables/authoring/ZindleAdminSetting.h"

namespace Zindle {

FolderField ZindleAdminSetting::PrefabTemplateFolder() {
  ZindleAdminSetting* setting = Instance();
  return setting == nullptr ? FolderField{} : setting->prefabTemplateFolder;
}

FolderField ZindleAdminSetting::PrefabInteractionFolder() {
  ZindleAdminSetting* setting = Instance();
  return setting == nullptr ? FolderField{} : setting->prefabInteractionFolder;
}

}  // namespace Zindle
