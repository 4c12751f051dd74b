#pragma once
// LocalizedTextLabel: shows the localised text of localizeKey in its label at
// start and again at every language change for as long as it is enabled.
// User keys go through the game's localisation (LocalizeHook), Core keys
// through the framework context's own. It listens from its first enabling on,
// whether or not the game's localisation exists yet. No label: nothing.
#include <string>

#include "framework/localisation/LocalizeHook.h"
#include "framework/settings/ZindleUser.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"

namespace Zindle {

class LocalizedTextLabel : public ZindleBehaviour {
 public:
  platform::Ref<platform::Text> text;
  ZindleUser userType = ZindleUser::User;
  std::string localizeKey;

  // Puts the current text of the key into the label.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  LocalizeHook::ListenerId listener_ = 0;
};
ZCLASS(LocalizedTextLabel, ZindleBehaviour, FIELDS(text, userType, localizeKey))

}  // namespace Zindle
