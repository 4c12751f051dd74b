/*
 * Adds to the shared unit behaviour what a human player's racer needs: a camera target on entry, a
 * periodic rank refresh and notices to the local controller. The lifecycle overrides let the base
 * step run first and then add their own. The rank refresh makes no ownership check, while the
 * controller notices and the invincibility are limited to the owner's unit.
 */
#include "racers/unit/PlayerUnit.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"
#include "racers/unit/UnitManager.h"

void PlayerUnitModel::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  GameUnitModel::OnEnter(std::move(data));
  IsPlayer = true;
}

GameUnitModel* PlayerUnit::UnitModel() const { return Model.get(); }
GameUnitView* PlayerUnit::UnitView() const { return View.get(); }

void PlayerUnit::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  GameUnit::OnEnter(std::move(data));
  // The creating client only: each player's camera follows his own racer.
  if (CameraManager* camera = CameraManager::Instance()) camera->AddTarget(transform());
}

void PlayerUnit::OnExit() { GameUnit::OnExit(); }

void PlayerUnit::OnUpdate() {
  GameUnit::OnUpdate();
  RankRefresh();
}

// curFrame starts at 0 and the test is strict, so with maxFrame 15 the first refresh comes on the
// 17th call; the counter then restarts at 1, which puts later ones 16 calls apart.
void PlayerUnit::RankRefresh() {
  if (curFrame > maxFrame) {
    platform::room::Room* room = world() ? platform::room::RoomClient::Of(*world()).CurrentRoom() : nullptr;
    const bool ended = room && room->CustomProperties().count(RoomProperty::Room::GameEndCountDownComplete) > 0;
    if (!ended) {
      UnitManager::Instance()->RefreshRankList();
      Zindle::UIStateManager::Send("OnRank");
    }
    curFrame = 0;
  }
  curFrame += 1;
}

void PlayerUnit::OnSpawnUnit(const UserData::UnitData& received) {
  GameUnit::OnSpawnUnit(received);
  GameUnitModel* model = UnitModel();
  if (!model || !model->IsMine) return;
  platform::Timing::Current().CallDelayedFrames(kSyncControllerFrames, this,
                                                [] { Zindle::UIStateManager::Send("OnSyncController"); });
}

void PlayerUnit::OnChangeUnit(const std::string& key) {
  GameUnit::OnChangeUnit(key);
  platform::room::NetworkView* view = networkView();
  if (!view || !view->IsMine() || view->IsRoomView()) return;
  OnInvincible();
  Zindle::UIStateManager::Send("OnSyncController");
}
