#pragma once
// ZindleUserContextAdmin: the framework's own user context (settings asset
// "ZindleUserContextAdmin"): the framework localisation table, a ZindleLocalize
// made on first use, and no button sound.
#include "framework/settings/ZindleUserContext.h"

namespace Zindle {

class ZindleUserContextAdmin : public ZindleUserContext {
 public:
  platform::Object* TableLocalize() override;
  ILocalize* Localize() override;
  void OnButtonSound(const std::string& soundKey) override;

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Zindle
