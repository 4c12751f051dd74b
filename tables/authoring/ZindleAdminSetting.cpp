#include "tables/authoring/ZindleAdminSetting.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle {

FolderField ZindleAdminSetting::PrefabTemplateFolder() {
  ZindleAdminSetting* setting = Instance();
  return setting == nullptr ? FolderField{} : setting->prefabTemplateFolder;
}

FolderField ZindleAdminSetting::PrefabInteractionFolder() {
  ZindleAdminSetting* setting = Instance();
  return setting == nullptr ? FolderField{} : setting->prefabInteractionFolder;
}

ZREGISTER_OBJECT_TYPE(Zindle::ZindleAdminSetting, "Zindle.ZindleAdminSetting", platform::ScriptableObject)

}  // namespace Zindle
