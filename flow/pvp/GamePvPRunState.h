#pragma once
// GamePvPRunState: the race itself. At entry the track is initialised and the
// race sub-state (which makes the racers) and the start count-down are added;
// one frame after the request the screens hear "OnStateLoadingComplete". The
// end count-down's removal is installed for the racers (every other player
// left). At exit the sub-state and both count-downs go and "lps" leaves the
// local player's cache, unsent.
#include "flow/pvp/BaseGamePvPState.h"

class GamePvPRunState : public BaseGamePvPState {
 public:
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
};
