#pragma once
// PlayerUnit: a human player's racer ("Unit/PlayerUnit"), owned by that
// player. The owner's camera follows it; every copy on every client refreshes
// the race ranks every 16th frame (then "OnRank" to the screens) until the end
// count-down has completed ("rgecdc"); the local player's controller is told
// "OnSyncController" two frames after the unit's set-up and at once after each
// change of character, which also gives the owner's unit the new character's
// invincibility.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

class PlayerUnitModel : public GameUnitModel {
 public:
  void OnEnter(std::shared_ptr<UserData::ActorData> data) override;
};
ZCLASS(PlayerUnitModel, GameUnitModel)

class PlayerUnitView : public GameUnitView {};
ZCLASS(PlayerUnitView, GameUnitView)

class PlayerUnit : public GameUnit {
 public:
  static constexpr int kSyncControllerFrames = 2;

  platform::Ref<PlayerUnitModel> Model;
  platform::Ref<PlayerUnitView> View;
  int curFrame = 0;
  int maxFrame = 15;

  GameUnitModel* UnitModel() const override;
  GameUnitView* UnitView() const override;
  void OnEnter(std::shared_ptr<UserData::ActorData> data) override;
  void OnExit() override;
  void OnUpdate() override;
  bool IsLocalPlayerKind() const override { return true; }

 protected:
  void OnSpawnUnit(const UserData::UnitData& received) override;
  void OnChangeUnit(const std::string& key) override;

 private:
  void RankRefresh();
};
ZCLASS(PlayerUnit, GameUnit, FIELDS(Model, View, maxFrame))
