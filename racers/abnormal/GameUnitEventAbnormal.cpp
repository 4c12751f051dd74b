// The common status machinery: timer, start, each frame, end.
#include <limits>

#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Define.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Time.h"
#include "racers/effects/EffectManager.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

GameUnitModel* GameUnitEventAbnormal::OwnerModel() const {
  GameUnit* unit = Unit();
  return unit ? unit->UnitModel() : nullptr;
}

GameUnitView* GameUnitEventAbnormal::OwnerView() const {
  GameUnit* unit = Unit();
  return unit ? unit->UnitView() : nullptr;
}

// Reads the stat from affectData rather than from the owner, and gives 0 when there is none.
float GameUnitEventAbnormal::Snapshot(Zindle::Table::StatType stat) const {
  return affectData ? affectData->GetStat(stat) : 0.0f;
}

// The rate is filed under abnormalKey, so it is tied to this status. Nothing happens without a
// model or its ability data.
void GameUnitEventAbnormal::SetBonus(Zindle::Table::StatType stat, float rate) {
  GameUnitModel* model = OwnerModel();
  if (AbilityData* ability = model ? model->Ability() : nullptr) ability->SetStatBonusRate(stat, abnormalKey, rate);
}

bool GameUnitEventAbnormal::IsCameraUnit() const {
  GameUnitModel* model = OwnerModel();
  return model && model->IsPlayer && model->IsMine;
}

void GameUnitEventAbnormal::SetOpen(Zindle::EventParamPtr stateParams) {
  GameActorEventState::SetOpen(std::move(stateParams));
  ReadPair();
  SetAbnormalDuration();
}

// Runs from SetOpen and again from OnAbnormal. Without a table row, or with a type not listed, the
// previous duration stays.
void GameUnitEventAbnormal::SetAbnormalDuration() {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  if (!row) return;
  using Actuation = Zindle::Table::AbnormalActuationType;
  switch (row->actuationType()) {
    case Actuation::Invoke: duration = 0; break;
    case Actuation::Duration: duration = Snapshot(row->durationStatType()); break;
    case Actuation::DurationAccumulate:
      // Restarts the clock as well. A 5 second status begun at 10 and reopened at 13 through
      // SetOpen alone ends at 18; plain Duration would leave it ending at 15.
      curTime = platform::Time::time();
      duration = Snapshot(row->durationStatType());
      break;
    // So large that the expiry test in OnUpdate is not reached in practice.
    case Actuation::Permanent: duration = std::numeric_limits<float>::max(); break;
    default: break;
  }
}

void GameUnitEventAbnormal::OnEnter() {
  GameActorEventState::OnEnter();
  curTime = platform::Time::time();
  elapsedTime = 0;
  // Set before OnAbnormal, so that DefeatBase already counts the status as live during it.
  running_ = true;
  OnAbnormal();
}

void GameUnitEventAbnormal::OnAbnormal() {
  if (abnormalKey.empty()) return;
  // The duration must be known before Refeat, because ShowEffect passes it to the effect.
  SetAbnormalDuration();
  Refeat();
}

void GameUnitEventAbnormal::Refeat() {
  GameUnit* unit = Unit();
  if (!unit) return;
  unit->PlayCurrentAnimation();
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  if (!row) return;
  const float zoom = row->cameraZoom();
  if (IsCameraUnit() && zoom > 0) {
    if (CameraManager* camera = CameraManager::Instance()) {
      const float fov = camera->GetFOV();
      // A tolerance of 1 either way avoids restarting a zoom that is practically there: for a zoom
      // of 50, 49.5 is left alone and 48 is not.
      if (fov < zoom - 1 || fov > zoom + 1) camera->OnZoom(zoom, 1, 0);
    }
  }
  GameUnitModel* model = OwnerModel();
  if (model && model->IsMine && !row->soundKey().empty()) SoundManager::Instance()->OnPlay(row->soundKey());
  ShowEffect();
  ShowColorEffect();
}

void GameUnitEventAbnormal::ShowEffect() {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  GameUnit* unit = Unit();
  // An effect still held is kept, so repeated calls do not stack copies.
  if (!row || !unit || row->effectName().empty() || effect) return;
  BaseEffect* shown =
      EffectManager::Instance()->ShowEffect<BaseEffect>(row->effectName(), unit->GetPosition(row->effectPointType()));
  if (!shown) return;
  shown->SetDuration(duration)->OnPlay();
  effect = shown;
}

void GameUnitEventAbnormal::ShowColorEffect() {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  GameUnit* unit = Unit();
  if (row && unit && row->effectColorPhase() > 0) unit->SendRPC("R17", row->effectColorPhase());
}

void GameUnitEventAbnormal::OnUpdate() {
  GameActorEventState::OnUpdate();
  elapsedTime += platform::Time::deltaTime();
  // Expiry compares clock times and does not use elapsedTime. The test is strict, so a duration of
  // 0 ends at the first update after the clock has moved on.
  if (platform::Time::time() - curTime > duration) {
    Defeat();
    return;
  }
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  // A view implies a unit, which makes the Unit() call below valid. The effect is moved each frame
  // to follow the owner.
  if (BaseEffect* shown = effect.get(); shown && row && OwnerView())
    shown->transform()->SetPosition(Unit()->GetPosition(row->effectPointType()));
  Continue();
}

// Returns true only for the call that really ends the status. The flag is cleared before the state
// is removed, so a repeated or nested call gets false and does nothing.
bool GameUnitEventAbnormal::DefeatBase() {
  if (!running_) return false;
  running_ = false;
  GameUnit* unit = Unit();
  RemoveStateImmediately();
  // Tested after the removal, so the state goes away even without a unit.
  if (!unit) return true;
  unit->PlayCurrentAnimation();
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  // The zoom back is the local player's too: an AI racer's end leaves the camera alone.
  if (row && row->cameraZoom() > 0 && IsCameraUnit()) {
    if (CameraManager* camera = CameraManager::Instance()) {
      const float f = Define::Camera::FOV();
      const float fov = camera->GetFOV();
      if (fov < f - 1 || fov > f + 1) camera->OnZoom(f, 1, 0);
    }
  }
  return true;
}

void GameUnitEventAbnormal::OnExit() {
  // Covers exits that did not come through DefeatBase, which then finds nothing left to end.
  running_ = false;
  if (BaseEffect* shown = effect.get()) shown->End();
  // Cleared so that the next start can show a new effect.
  effect = nullptr;
  GameActorEventState::OnExit();
}
