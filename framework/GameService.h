#pragma once
// GameService: sign-in and sign-out of the game-services kit with their
// pending callbacks, fed by the kit's authentication status. Every request
// gets exactly one answer: false at once when game services are unavailable,
// otherwise the outcome; requests made while one is pending wait for the same
// outcome. An authentication error answers every pending login and logout false.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/GameServicesKit.h"

namespace Zindle {

class GameService {
 public:
  using Callback = std::function<void(bool)>;

  std::vector<Callback> onLogin;
  std::vector<Callback> onLogout;

  void OnLogin(Callback callback);
  void OnLogout(Callback callback);
  void OnAuthStatusChange(const platform::GameServicesAuthStatusChangeResult& result, const std::string& error);
};

}  // namespace Zindle
