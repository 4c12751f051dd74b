/*
 * Collects sign-in and sign-out callbacks in two lists and answers a whole list when a status
 * event settles it. Only the first request in an empty list calls the kit; later ones join it.
 */
#include "framework/services/GameService.h"

#include <utility>

namespace Zindle {

namespace {
void Answer(std::vector<GameService::Callback>& pending, bool success) {
  // The list is emptied before the calls, so a callback that asks again finds it empty and starts
  // a new request instead of growing the vector being walked.
  std::vector<GameService::Callback> callbacks = std::exchange(pending, {});
  for (auto& callback : callbacks) callback(success);
}
}  // namespace

void GameService::OnLogin(Callback callback) {
  platform::GameServicesKit& kit = platform::GameServicesKit::Current();
  if (!kit.IsAvailable()) {
    callback(false);
    return;
  }
  const bool started = !onLogin.empty();
  onLogin.push_back(std::move(callback));
  if (started) return;  // the sign-in under way answers this one too
  // The callback is already queued here, so a refused start answers it through the same path.
  if (!kit.Authenticate()) Answer(onLogin, false);
}

void GameService::OnLogout(Callback callback) {
  const bool started = !onLogout.empty();
  onLogout.push_back(std::move(callback));
  if (!started) platform::GameServicesKit::Current().Signout();
}

void GameService::OnAuthStatusChange(const platform::GameServicesAuthStatusChangeResult& result,
                                     const std::string& error) {
  using platform::LocalPlayerAuthStatus;
  if (!error.empty()) {
    Answer(onLogin, false);
    Answer(onLogout, false);
    return;
  }
  // Any other status answers nothing and leaves both lists waiting.
  if (result.AuthStatus == LocalPlayerAuthStatus::Authenticated) {
    Answer(onLogin, true);
  } else if (result.AuthStatus == LocalPlayerAuthStatus::NotAvailable) {
    Answer(onLogout, true);
  }
}

}  // namespace Zindle
