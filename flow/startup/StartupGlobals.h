#pragma once
// The global manager's main states as the start-up and lobby flow switch
// them: the title state at the start, the lobby state at a lobby entry and
// the race state at a race start, each only when not already current; and
// the network-lost popup of the internet check, unlocked, whose close runs
// `onClose`.
#include <functional>

namespace StartupGlobals {

void EnterTitle();
void EnterLobby();
void EnterPvP();
void OpenNetworkLost(std::function<void()> onClose);

}  // namespace StartupGlobals
