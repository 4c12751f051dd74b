#pragma once
// BaseGameTitleState: the title's main game states (ready and run).
#include "framework/states/BaseGameState.h"

class BaseGameTitleState : public Zindle::BaseGameState {
 public:
  virtual void SetLoading(float /*ratio*/) {}
};
