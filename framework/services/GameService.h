#pragma once
// GameService: pending sign-in and sign-out callbacks of the game-services
// kit, answered from its status events. Each request is answered once: false
// at once without game services, else the outcome (requests made meanwhile
// share it); an authentication error answers every pending one false.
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
