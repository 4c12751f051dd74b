#pragma once
// The tutorial field's game side: its view rebuilds the field's navigation
// mesh and, offline in a one-player "TutorialRoom", places the avatar at the
// start point and keeps seven walkers around it.
#include <memory>
#include <string>

#include "framework/states/BaseGameSubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IMonoView.h"
#include "platform/core/Class.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"

class GameTutorialModel : public Zindle::GameModel {};

class GameTutorialView : public Zindle::IMonoView<GameTutorialModel> {
 public:
  static constexpr const char* kRoomName = "TutorialRoom";
  static constexpr int kWalkerCount = 7;
  static constexpr float kPlaceRetrySeconds = 0.1f;

  std::shared_ptr<GameTutorialModel> Model;

  void OnEnter(const std::shared_ptr<GameTutorialModel>& model) override;
  void OnExit() override;
  void StartUnitRoutine();
  // Tops the walkers up to seven once a random place exists, else asks again shortly.
  void RefreshTownAIUnits();
  bool CreateTownUnit();
  bool CreateTownAIUnit(const std::string& key);

 private:
  // Waits for a complete disconnect (offline mode is refused while one
  // finishes), goes offline, then the room and the units.
  platform::Routine UnitRoutine();

  platform::TaskHandle unitRoutine_;
  platform::TaskHandle placeRetry_;
};
ZCLASS(GameTutorialView, platform::Component)

class GameTutorialState : public Zindle::BaseGameSubState<GameTutorialModel, GameTutorialView> {
 public:
  void OnEnterView() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
