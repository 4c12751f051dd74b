/*
 * Runs the behaviour of a unit's main states: entering one resets its clock and starts its
 * animation, updates move the unit or wait for time to pass, and many states end by requesting the
 * next one themselves. The states share the unit and its model, cached in Init, and act through
 * the unit for movement, remote calls and events. An overriding OnEnter or OnUpdate calls the base
 * version first, since that keeps elapsedTime correct and plays the animation. Code after
 * SetStateImmediately runs when the next state has already been entered.
 */
#include "racers/unit/GameUnitState.h"

#include "framework/events/EventParam.h"
#include "gamedata/Data.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Define.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tasks/Timing.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableProjectile.h"

namespace {

// Where a respawn or the next segment starts: the course copy's current
// segment start; the origin without a course copy.
platform::Vector3 UnitStateSegmentStart(GameUnitModel* model) {
  return model && model->Section ? model->Section->StartPosition() : platform::Vector3::zero();
}

// The transform is moved before it is passed to the remote call, so the call is given the new
// place and not the old one.
void UnitStatePlaceAtSegmentStart(GameUnit& unit, GameUnitModel* model) {
  unit.transform()->SetPosition(UnitStateSegmentStart(model));
  unit.SendRPC("R5", unit.transform());
}

}  // namespace

// Model and view are looked up once here, so the unit must already have them when its states are
// initialised. Without a machine all three pointers stay null.
void GameUnitState::Init(Machine_t* machine) {
  FiniteState<GameUnit>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
  OwnerModel = Owner ? Owner->UnitModel() : nullptr;
  OwnerView = Owner ? Owner->UnitView() : nullptr;
}

void GameUnitState::OnEnter() {
  FiniteState<GameUnit>::OnEnter();
  if (OwnerModel) OwnerModel->debugState = GetStateType().name();
  // The clock restarts on each entry, so a state that is entered again does not inherit the time
  // of its last run.
  elapsedTime = 0;
  if (CanAnimation()) PlayAnimation();
}

void GameUnitState::OnUpdate() {
  FiniteState<GameUnit>::OnUpdate();
  // Unscaled time: slowing or pausing the game's time scale does not stretch the states that wait
  // on elapsedTime.
  elapsedTime += platform::Time::unscaledDeltaTime();
}

// --- Ready, Entry, Idle ------------------------------------------------------------

GameUnitAnimationState* GameUnitStateReady::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateIdle>(StateParams);
}

void GameUnitStateReady::OnEnter() {
  GameUnitState::OnEnter();
  // OnStartReady runs for round 0 only, and before the switch to Entry, so the model is prepared
  // by the time Idle is reached.
  if (OwnerModel && OwnerModel->Round() == 0) OwnerModel->OnStartReady();
  Owner->SetStateImmediately<GameUnitStateEntry>();
}

GameUnitAnimationState* GameUnitStateEntry::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateIdle>(StateParams);
}

void GameUnitStateEntry::OnEnter() {
  GameUnitState::OnEnter();
  Owner->SetStateImmediately<GameUnitStateIdle>();
}

GameUnitAnimationState* GameUnitStateIdle::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateIdle>(StateParams);
}

// --- Move, Dash ----------------------------------------------------------------------

GameUnitAnimationState* GameUnitStateMove::PlayAnimation() {
  // Forced: "Walk" is sent again even when it is the current animation.
  return Owner->PlayAnimation<GameUnitAnimationStateRun>(Zindle::CreateEventParam(true));
}

platform::Vector3 GameUnitStateMove::Direction() const {
  return OwnerModel ? OwnerModel->direction : platform::Vector3::zero();
}

void GameUnitStateMove::OnUpdate() {
  GameUnitState::OnUpdate();
  // The direction is read again on every update, so steering changes take effect without entering
  // the state anew, which RunMask would refuse for an unforced request.
  const platform::Vector3 d = Direction();
  if (Owner->IsMovable()) Owner->OnMove(d);
  if (Owner->IsRotatable()) Owner->OnRotate(d);
}

void GameUnitStateMove::OnExit() {
  GameUnitState::OnExit();
  Owner->StopMove();
}

GameUnitAnimationState* GameUnitStateDash::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateDash>(StateParams);
}

void GameUnitStateDash::OnUpdate() {
  GameUnitState::OnUpdate();
  // A dash follows the unit's facing instead of the model's direction and never turns it, so it
  // runs straight unless something else rotates the unit.
  const platform::Vector3 d = Owner->transform()->forward();
  if (Owner->IsMovable()) Owner->OnMove(d);
}

void GameUnitStateDash::OnExit() {
  GameUnitState::OnExit();
  Owner->StopMove();
}

// --- Action ----------------------------------------------------------------------------

bool GameUnitStateAction::CanAnimation() const {
  // With no row or an empty animation name the base OnEnter skips PlayAnimation, and the action
  // takes the immediate path in OnEnter.
  const Zindle::Table::TableUnitData* row = OwnerModel ? OwnerModel->TableUnitData() : nullptr;
  return row && !row->actionAnimationName().empty();
}

GameUnitAnimationState* GameUnitStateAction::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateAction>(StateParams);
}

void GameUnitStateAction::OnEnter() {
  GameUnitState::OnEnter();
  if (CanAnimation()) return;  // the animation's events drive it
  // No animation means no events to wait for, so the action fires and the state ends within its
  // own entry.
  OnAction();
  Owner->SetStateImmediately<GameUnitStateEntry>();
}

void GameUnitStateAction::OnEvent(Zindle::EventMessage& msg) {
  // Events count only on the animated path; on the other one OnEnter has already run the action,
  // and a stray "OnActionStart" would run it twice.
  if (!CanAnimation()) return;
  if (msg.Msg == "OnActionStart") {
    OnAction();
  } else if (msg.Msg == "OnActionEnd") {
    Owner->SetStateImmediately<GameUnitStateEntry>();
  }
}

void GameUnitStateAction::OnAction() {
  if (!OwnerModel) return;
  const Zindle::Table::TableUnitData* row = OwnerModel->TableUnitData();
  if (!row) return;
  const Zindle::StateType action = UnitHooks::FindEvent("GameUnitEventAction");
  // A row has up to two actions, and empty slots are skipped. Each filled slot gets its own
  // AffectData, so the two events share no parameter object.
  for (const Zindle::Table::TableActionData* actionRow : {row->TableActionData1(), row->TableActionData2()}) {
    if (!actionRow) continue;
    auto affect = std::make_shared<AffectData>(Owner, actionRow->Key(), OwnerModel->unitData, OwnerModel->MyLayer());
    Owner->AddEvent(action, Zindle::CreateEventParam(affect));
  }
  if (const Zindle::Table::TableProjectileData* projectile = row->TableProjectileData())
    Owner->AddSingleEvent(UnitHooks::FindEvent("GameUnitEventProjectile"),
                          Zindle::CreateEventParam(std::string(projectile->Key())));
  OwnerModel->unitData->OnAction();
}

// --- Goal, Water, Dead, End, Stun ----------------------------------------------------------

void GameUnitStateGoal::OnEnter() {
  GameUnitState::OnEnter();
  // Arrival is announced before the unit is moved, so a listener that reacts during Send still
  // finds it where it arrived.
  Owner->Send("OnTargetArrival");
  UnitStatePlaceAtSegmentStart(*Owner, OwnerModel);
}

void GameUnitStateWater::OnEnter() {
  GameUnitState::OnEnter();
  // Zoom and sound are for the local player's unit only; the sinking time in OnUpdate runs for the
  // others too.
  if (!OwnerModel || !OwnerModel->IsMine) return;
  if (CameraManager* camera = CameraManager::Instance()) {
    // The callback can run after the camera manager is gone, so it holds a Ref and checks it again
    // instead of using the raw pointer.
    platform::Ref<CameraManager> ref(camera);
    camera->OnZoom(10, kSinkSeconds, 0, [ref] {
      if (CameraManager* c = ref.get()) c->OnZoom(Define::Camera::FOV(), 1, 0);
    });
  }
  SoundManager::Instance()->OnPlay("SND_SFX_Action_2");
}

void GameUnitStateWater::OnUpdate() {
  GameUnitState::OnUpdate();
  // The comparison is strict: with updates of 0.5 s the third reaches exactly 1.5 and still waits,
  // and the fourth switches to Dead. WaterMask has no Entry bit, so the way back to Entry leads
  // through Dead.
  if (elapsedTime > kSinkSeconds) Owner->SetStateImmediately<GameUnitStateDead>();
}

// Death lasts no time of its own: the unit is put back at the segment start, a random unit key is
// sent with "R4", and Entry is requested in the same call. The death count and camera change
// follow once the unit has already moved on.
void GameUnitStateDead::OnEnter() {
  GameUnitState::OnEnter();
  UnitStatePlaceAtSegmentStart(*Owner, OwnerModel);
  if (OwnerModel) {
    Owner->SendRPC("R4", UnitManager::GetRandomUnitKey(OwnerModel->unitData->key, OwnerModel->rank));
  }
  Owner->SetStateImmediately<GameUnitStateEntry>();
  if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->deadCount += 1;
  if (CameraManager* camera = CameraManager::Instance()) {
    // The camera smooths over 0.1 for the half second after the respawn, then goes to 0.15.
    camera->SetCameraSmoothDuration(0.1f);
    platform::Timing::Current().CallDelayed(0.5f, camera, [camera] { camera->SetCameraSmoothDuration(0.15f); });
  }
}

GameUnitAnimationState* GameUnitStateEnd::PlayAnimation() {
  // The result is read when the state is entered, so the model must know of a goal or win before
  // End is requested.
  if (OwnerModel && OwnerModel->IsGoalOrWin()) return Owner->PlayAnimation<GameUnitAnimationStateVictory>(StateParams);
  return Owner->PlayAnimation<GameUnitAnimationStateDeath>(StateParams);
}

GameUnitAnimationState* GameUnitStateStun::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateStun>(StateParams);
}
