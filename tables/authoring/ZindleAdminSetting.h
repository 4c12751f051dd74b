#pragma once
// The authoring tools' admin settings (settings asset "ZindleAdminSetting"): the folders of the object
// templates they create from. The static reads give the current world's asset fields, or empty
// folders while there is no asset.
#include "framework/settings/FolderField.h"
#include "framework/singletons/AssetSingleton.h"

namespace Zindle {

class ZindleAdminSetting : public AssetSingleton<ZindleAdminSetting> {
 public:
  FolderField prefabTemplateFolder;
  FolderField prefabInteractionFolder;

  static FolderField PrefabTemplateFolder();
  static FolderField PrefabInteractionFolder();

  template <class V>
  void VisitFields(V& v) {
    v("prefabTemplateFolder", prefabTemplateFolder);
    v("prefabInteractionFolder", prefabInteractionFolder);
  }
};

}  // namespace Zindle
