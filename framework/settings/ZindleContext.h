#pragma once
// ZindleContext: the framework context (settings asset "ZindleContext"): the
// current language of all localisation and the two user contexts, Core (the
// framework's, "ZindleUserContextAdmin" when the asset names none) and Client
// (the game's). A missing context localises to "" and plays no sound.
#include <string>
#include <string_view>

#include "framework/settings/ZindleUser.h"
#include "framework/settings/ZindleUserContext.h"
#include "framework/singletons/AssetSingleton.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle {

class ZindleContext : public AssetSingleton<ZindleContext> {
 public:
  platform::Ref<ZindleUserContext> Core;
  platform::Ref<ZindleUserContext> Client;
  platform::SystemLanguage systemLanguage = platform::SystemLanguage::English;

  // Start-up's hook; the asset is loaded by the Instance() that reaches it.
  void Initialize() {}

  // systemLanguage of the current world's context; English while there is
  // none, and setting it then does nothing.
  static platform::SystemLanguage SystemLanguage();
  static void SetSystemLanguage(platform::SystemLanguage language);

  // Client for User, Core for any other value; null when not set.
  ZindleUserContext* GetUserContext(ZindleUser type) const;
  void SetUserContextClient(ZindleUserContext* userContext);
  std::string Localize(ZindleUser type, std::string_view key) const;
  void OnButtonSound(const std::string& soundKey) const;

 protected:
  void OnCreated() override;
};
ZCLASS(ZindleContext, platform::ScriptableObject, FIELDS(Core, Client, systemLanguage))

}  // namespace Zindle
