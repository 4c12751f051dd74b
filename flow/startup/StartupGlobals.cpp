#include "flow/startup/StartupGlobals.h"

// The global states are not in this tree yet.
namespace StartupGlobals {

void EnterTitle() {}
void EnterLobby() {}
void EnterPvP() {}
void OpenNetworkLost(std::function<void()> onClose) {
  if (onClose) onClose();
}

}  // namespace StartupGlobals
