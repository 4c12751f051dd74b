#pragma once
// GamePvPState: the race sub-state beside the run state. Its view makes the
// racers at entry; "OnStartCountDownOut" opens the track's start and starts
// every unit.
#include "flow/pvp/GamePvPModel.h"
#include "flow/pvp/GamePvPView.h"
#include "framework/states/BaseGameSubState.h"

class GamePvPState : public Zindle::BaseGameSubState<GamePvPModel, GamePvPView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};
