#pragma once
// GameService: pending sign-in and sign-out callbacks of the game-services
// kit, answered from its status events. Each request is answered once: false
// at once without game services, else the outcome (requests made meanwhile
// share it); an authentication error answers every pending one false.
// Callbacks may name their owner ({this, &T::OnSignedIn}); dropped once it is gone.
#include <string>
#include <vector>

#include "platform/core/OwnerBound.h"
#include "platform/sdk/GameServicesKit.h"

namespace Zindle {

class GameService {
 public:
  using Callback = platform::OwnerBound<void(bool)>;

  std::vector<Callback> onLogin;
  std::vector<Callback> onLogout;

  void OnLogin(Callback callback);
  void OnLogout(Callback callback);
  void OnAuthStatusChange(const platform::GameServicesAuthStatusChangeResult& result, const std::string& error);
};

}  // namespace Zindle
