#pragma once
// GamePvPModel: the race sub-state's model. Only IsTestMode is read.
#include <string>

#include "framework/states/IModel.h"

class GamePvPModel : public Zindle::GameModel {
 public:
  bool IsTestMode = false;
  float suddenDeathSpeed = 1;
  std::string suddenDeathTimerKey = "SuddenDeath";
  std::string suddenDeathReadyTimerKey = "SuddenDeathReady";

  void OnEnter() override { IsTestMode = false; }
};
