#pragma once
// ZindleUserContext: a settings asset that supplies one user's localisation
// (its table and localiser) and button sound. The localiser is made on first
// use by the subclass and owned by the context; Localize() may be null for a
// context that has none.
#include <memory>
#include <string>

#include "framework/localisation/ILocalize.h"
#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace Zindle {

class ZindleUserContext : public platform::ScriptableObject {
 public:
  // The localisation table asset the context stands for; null while absent.
  virtual platform::Object* TableLocalize() = 0;
  virtual ILocalize* Localize() = 0;
  virtual void OnButtonSound(const std::string& soundKey) = 0;

 protected:
  ZindleUserContext() = default;
  std::unique_ptr<ILocalize> localize;
};
ZCLASS(ZindleUserContext, platform::ScriptableObject)

}  // namespace Zindle
