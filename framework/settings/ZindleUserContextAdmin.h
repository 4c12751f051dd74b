#pragma once
// ZindleUserContextAdmin: the framework's own user context (settings asset
// "ZindleUserContextAdmin"): the framework localisation table, a ZindleLocalize
// made on first use, and no button sound.
#include "framework/settings/ZindleUserContext.h"
#include "platform/core/Class.h"

namespace Zindle {

class ZindleUserContextAdmin : public ZindleUserContext {
 public:
  platform::Object* TableLocalize() override;
  ILocalize* Localize() override;
  void OnButtonSound(const std::string& soundKey) override;
};
ZCLASS(ZindleUserContextAdmin, ZindleUserContext)

}  // namespace Zindle
