#pragma once
// SocialManager: the social kit behind a surviving component singleton:
// initialisation and app activation (again on resume), app and purchase
// events, login. Each login is answered once: false at once when the kit is
// not initialised, else its own result (true only with an access token); the
// callback may name its owner ({this, &T::OnSocialLogin}), dropped once it is gone.
#include <string>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/core/Class.h"
#include "platform/core/OwnerBound.h"
#include "platform/sdk/PurchasingKit.h"
#include "platform/sdk/SocialKit.h"

namespace Zindle {

class SocialManager : public MonoSingletonWithCreateDontDestory<SocialManager> {
 public:
  using LoginCallback = platform::OwnerBound<void(bool)>;

  void Initialize();
  void SendEvent(const std::string& eventName);
  void SendIAPEvent(const platform::Product& product);
  void Login(LoginCallback callback);
  bool IsLogin() const;
  // The current access token's text and user id; "" when logged out.
  std::string GetToken() const;
  std::string UserId() const;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  void OnInitialized();
  static platform::SocialKit& Kit() { return platform::SocialKit::Current(); }
};
ZCLASS(SocialManager, ZindleBehaviour)

}  // namespace Zindle
