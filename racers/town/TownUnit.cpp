/*
 * Adapts the shared racer to a town scene by running each base step first and then overriding its
 * result, as with move speed, marker and mass. Skill input passes only while a tutorial runs and
 * the unit may move, and each accepted press or release is also reported to the UI. The UI is
 * asked to sync its controller after the owner's spawn and after a change of character.
 */
#include "racers/town/TownUnit.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/records/UserTutorial.h"
#include "platform/tasks/Timing.h"
#include "racers/unit/GameUnitEvents.h"
#include "tables/TableAccess.h"

void TownUnitModel::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  GameUnitModel::OnEnter(std::move(data));
  IsPlayer = true;
}

void TownUnitModel::OnChangeUnit(const std::string& key) {
  GameUnitModel::OnChangeUnit(key);
  // Written after the base step, so the town speed is the last value set; without ability data
  // nothing is written.
  if (AbilityData* ability = Ability())
    ability->SetStat(Zindle::Table::StatType::MoveSpeed,
                     Zindle::Table::TableAccess::GetDefineValue("DV_TOWNUNIT_MOVE_SPEED"));
}

void TownUnitView::OnDiscernemt(bool isTeam, float radius) {
  GameUnitView::OnDiscernemt(isTeam, radius);
  if (platform::GameObject* mine = goMineDiscernemt.get()) mine->SetActive(true);
  if (platform::GameObject* enemy = goEnemyDiscernemt.get()) enemy->SetActive(false);
}

GameUnitModel* TownUnit::UnitModel() const { return Model.get(); }
GameUnitView* TownUnit::UnitView() const { return View.get(); }

bool TownUnit::IsTutorial() {
  UserTutorial* tutorial = Data::User::Tutorial();
  return tutorial && tutorial->IsTutorial();
}

void TownUnit::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  GameUnit::OnEnter(std::move(data));
  if (CameraManager* camera = CameraManager::Instance()) camera->AddTarget(transform());
}

void TownUnit::OnControl() {
  if (!IsTutorial() || !IsMovable()) return;
  GameUnit::OnControl();
  Zindle::UIStateManager::Send("Tutorial.UnitControlBegin");
}

void TownUnit::OnControlEnd() {
  // Repeats the tests of GameUnit::OnControlEnd, so a release without a running indicator sends no
  // tutorial message.
  if (!IsTutorial() || !GetCurrentEvent<GameUnitEventIndicator>() || !IsMovable()) return;
  Zindle::UIStateManager::Send("Tutorial.UnitControlEnd");
  GameUnit::OnControlEnd();
}

void TownUnit::RefreshPhysics() {
  GameUnit::RefreshPhysics();
  // The base call sets the model's mass, so this must follow it to leave 10.
  if (platform::Rigidbody* body = rigidbody.get()) body->SetMass(kMass);
}

void TownUnit::OnPreNetDestroy(platform::room::NetworkView* /*rootView*/) { OnExit(); }

void TownUnit::OnSpawnUnit(const UserData::UnitData& received) {
  GameUnit::OnSpawnUnit(received);
  GameUnitModel* model = UnitModel();
  if (!model || !model->IsMine) return;
  platform::Timing::Current().CallDelayedFrames(kSyncControllerFrames, this,
                                                [] { Zindle::UIStateManager::Send("OnSyncController"); });
}

void TownUnit::OnChangeUnit(const std::string& key) {
  GameUnit::OnChangeUnit(key);
  platform::room::NetworkView* view = networkView();
  // Copies on other clients and room-owned units stop here; only the owner's avatar gets the
  // invincible effect.
  if (!view || !view->IsMine() || view->IsRoomView()) return;
  OnInvincible();
  Zindle::UIStateManager::Send("OnSyncController");
}
