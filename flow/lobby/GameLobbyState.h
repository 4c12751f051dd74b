#pragma once
// GameLobbyState: the lobby's game sub-state beside the run state, driving
// the scene's GameLobbyView through its model. ChangeTown does nothing.
#include "flow/lobby/GameLobbyModel.h"
#include "flow/lobby/GameLobbyView.h"
#include "framework/states/BaseGameSubState.h"

class GameLobbyState : public Zindle::BaseGameSubState<GameLobbyModel, GameLobbyView> {
 public:
  void ChangeTown() {}
};
