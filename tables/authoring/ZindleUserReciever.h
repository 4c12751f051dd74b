#pragma once
// The project's hooks into the importer (a settings asset): after the table classes are generated
// (with the names of the sheets concerned), after the table assets are made and after the rows are
// imported. The base does nothing; a project derives its own receiver.
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace Zindle {

class ZindleUserReciever : public platform::ScriptableObject {
 public:
  virtual void OnPostTableGenerateScript(const std::vector<std::string>& sheetNames) { (void)sheetNames; }
  virtual void OnPostTableGenerateAsset() {}
  virtual void OnPostTableImport() {}
};
ZCLASS(ZindleUserReciever, platform::ScriptableObject)

}  // namespace Zindle
