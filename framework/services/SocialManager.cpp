/*
 * Starts the social kit, reports activation and events to it, and runs logins. Initialize and a
 * resume both end in ActivateApp once the kit is ready, and a resume tries the start again if it
 * is not.
 */
#include "framework/services/SocialManager.h"

#include "platform/core/Application.h"

namespace Zindle {

void SocialManager::Initialize() {
  if (Kit().IsInitialized()) {
    OnInitialized();
    return;
  }
  Kit().Init({this, &SocialManager::OnInitialized});
}

void SocialManager::OnInitialized() {
  // Checked again because this also runs as Init's callback, and activation needs a kit that is
  // really initialised.
  if (Kit().IsInitialized()) Kit().ActivateApp();
}

void SocialManager::OnApplicationPause(bool paused) {
  if (paused) return;
  if (Kit().IsInitialized()) {
    Kit().ActivateApp();
  } else {
    Initialize();
  }
}

void SocialManager::SendEvent(const std::string& eventName) { Kit().LogAppEvent(eventName, 0.0, {}); }

void SocialManager::SendIAPEvent(const platform::Product& product) {
  Kit().LogPurchase(product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
                    {{"PurchaseID", product.definition.id}, {"PackageName", platform::Application::identifier()}});
}

void SocialManager::Login(LoginCallback callback) {
  if (!Kit().IsInitialized()) {
    // Nothing can log in: the caller still gets its answer.
    callback(false);
    return;
  }
  // Ends any earlier session first, so the token checked in the answer is not one left over from
  // it.
  Kit().LogOut();
  // Each login keeps its own callback, so a newer request never leaves an
  // older one unanswered.
  Kit().LogInWithReadPermissions({}, [callback](const platform::SocialLoginResult& result) {
    if (!result.Error.empty()) {
      callback(false);
      return;
    }
    // No error is not enough: a result with an empty Error but no current token answers false.
    callback(platform::SocialKit::Current().CurrentAccessToken().has_value());
  });
}

bool SocialManager::IsLogin() const { return Kit().IsLoggedIn(); }

std::string SocialManager::GetToken() const {
  // The token is optional; without one the result is an empty string, as in UserId.
  const auto& token = Kit().CurrentAccessToken();
  return token ? token->TokenString : std::string();
}

std::string SocialManager::UserId() const {
  const auto& token = Kit().CurrentAccessToken();
  return token ? token->UserId : std::string();
}

}  // namespace Zindle
