#pragma once
// BaseGameLobbyState: the lobby's main game states (ready and run).
#include "framework/states/BaseGameState.h"

class BaseGameLobbyState : public Zindle::BaseGameState {
 public:
  virtual void SetLoading(float /*ratio*/) {}
};
