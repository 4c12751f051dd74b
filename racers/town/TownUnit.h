#pragma once
// TownUnit: the player's avatar in a town scene (the battle tutorial, the
// lobby town; "Unit/TownUnit"), steered with the joystick at the town's move
// speed. The skill button works only while a tutorial runs.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

class TownUnitModel : public GameUnitModel {
 public:
  void OnEnter(std::shared_ptr<UserData::ActorData> data) override;
  // The model step, then "DV_TOWNUNIT_MOVE_SPEED" as the move speed, whatever the level.
  void OnChangeUnit(const std::string& key) override;
};
ZCLASS(TownUnitModel, GameUnitModel)

// Always the own marker, never the enemy's.
class TownUnitView : public GameUnitView {
 public:
  void OnDiscernemt(bool isTeam, float radius) override;
};
ZCLASS(TownUnitView, GameUnitView)

class TownUnit : public GameUnit {
 public:
  static constexpr int kSyncControllerFrames = 2;
  static constexpr float kMass = 10.0f;

  platform::Ref<TownUnitModel> Model;
  platform::Ref<TownUnitView> View;

  GameUnitModel* UnitModel() const override;
  GameUnitView* UnitView() const override;
  void OnEnter(std::shared_ptr<UserData::ActorData> data) override;
  void OnControl() override;
  void OnControlEnd() override;
  void RefreshPhysics() override;
  void OnPreNetDestroy(platform::room::NetworkView* rootView) override;
  bool IsLocalPlayerKind() const override { return true; }

  // A tutorial is running.
  static bool IsTutorial();

 protected:
  void OnSpawnUnit(const UserData::UnitData& received) override;
  void OnChangeUnit(const std::string& key) override;
};
ZCLASS(TownUnit, GameUnit, FIELDS(Model, View))
