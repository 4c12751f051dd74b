#pragma once
// The lobby town's game side: its view (from "TownPool") is placed under the
// lobby's game root as the root's section, leaves the lobby room for a
// private hidden room of one, and places the player's avatar there. Nothing
// enters the town yet.
#include <memory>
#include <vector>

#include "flow/town/TownBuilding.h"
#include "flow/town/TownSection.h"
#include "framework/states/BaseGameSubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IMonoView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"

class GameLobbyTownModel : public Zindle::GameModel {};

class GameLobbyTownView : public Zindle::IMonoView<GameLobbyTownModel> {
 public:
  static constexpr const char* kRoomName = "TownSingleRoom";
  static constexpr float kPlaceRetrySeconds = 0.1f;

  platform::Ref<TownSection> townSection;
  std::shared_ptr<GameLobbyTownModel> Model;
  std::vector<platform::Ref<TownBuilding>> builds;

  void OnEnter(const std::shared_ptr<GameLobbyTownModel>& model) override;
  // Every town walker destroyed through the room service.
  void OnExit() override;
  // Leaves the current room, makes the private town room, then the avatar.
  void StartUnitRoutine();
  // A random place once the lobby root exists; no walker is made there.
  void PlaceTownAIUnits();
  void OnBuildEffect(const std::string& key);
  bool CreateTownUnit();
  bool CreateTownAIUnit(const std::string& key);
  bool IsPlaced() const { return placed_; }

 private:
  platform::Routine UnitRoutine();
  void RebuildNavMesh();

  platform::TaskHandle unitRoutine_;
  platform::TaskHandle placeRetry_;
  bool placed_ = false;
};
ZCLASS(GameLobbyTownView, platform::Component, FIELDS(townSection, builds))

class GameLobbyTownState : public Zindle::BaseGameSubState<GameLobbyTownModel, GameLobbyTownView> {
 public:
  void OnEnterView() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
