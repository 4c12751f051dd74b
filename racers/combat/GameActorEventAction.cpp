// The action state: effect and first strike at entry, the durability strikes
// each frame after.
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "racers/actor/GameActor.h"
#include "racers/actor/GameActorEventState.h"
#include "racers/combat/Combat.h"
#include "racers/effects/EffectManager.h"
#include "racers/hooks/UnitHooks.h"

// The action state units use; it behaves as its base.
class GameUnitEventAction : public GameActorEventAction {};
ZUNIT_EVENT(GameUnitEventAction);

// Accepts two parameter shapes: an affect with an origin, which overwrites the affect's position,
// or an affect alone, which keeps its own. The base call comes first because the casts read
// StateParams. Anything else leaves affectData null, and OnEnter then does nothing. The effect
// reference and strike count are reset so that a new run does not continue the previous one.
void GameActorEventAction::SetParams(Zindle::EventParamPtr stateParams) {
  GameActorEventState::SetParams(std::move(stateParams));
  affectData = nullptr;
  std::shared_ptr<AffectData> affect;
  platform::Vector3 origin;
  if (Zindle::TryCast(StateParams, affect, origin) && affect) {
    affect->SetPosition(origin);
    affectData = std::move(affect);
  } else if (Zindle::TryCast(StateParams, affect)) {
    affectData = std::move(affect);
  }
  effect = nullptr;
  dotCount = 0;
}

bool GameActorEventAction::IsPlayerAttacker() const {
  GameActor* master = affectData ? affectData->master.get() : nullptr;
  return master && master->IsPlayer();
}

// Without a duration stat the result is 0, which ends a Durability action on its first update,
// before it strikes.
float GameActorEventAction::GetDuration() const {
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  if (!row || row->durationStatType() == Zindle::Table::StatType::None) return 0;
  return affectData->GetStat(row->durationStatType());
}

// The gap between Durability strikes, 1 when the row names no stat. A stat of 0 makes OnUpdate
// strike on every update.
float GameActorEventAction::GetInterval() const {
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  if (!row || row->dotStatType() == Zindle::Table::StatType::None) return 1;
  return affectData->GetStat(row->dotStatType());
}

// True without affect data; with data but no table row it is false, and otherwise the row decides.
bool GameActorEventAction::CanClear() const {
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  return !affectData || (row && row->isClear());
}

// Cuts the effect short. Normal expiry does not come through here, because the effect was given
// the action's duration when it was shown.
void GameActorEventAction::OnForceRemove() {
  if (BaseEffect* shown = effect.get()) shown->End();
  effect = nullptr;
}

void GameActorEventAction::OnEnter() {
  GameActorEventState::OnEnter();
  if (!affectData) return;
  OnAction(*affectData, Owner ? Owner->transform() : nullptr);
}

void GameActorEventAction::OnAction(AffectData& affect, platform::Transform* master) {
  // The effect goes first because an Instant action removes this state inside the second call.
  OnActionFX(master);
  OnAction(affect);
}

// Shake and sound are for the attacking player only, while the effect is shown for any attacker.
// One name is drawn at random from the row's list, and an empty entry means that this time no
// effect appears.
void GameActorEventAction::OnActionFX(platform::Transform* /*master*/) {
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  if (!row) return;
  const bool player = IsPlayerAttacker();
  if (player && row->isActionShake()) {
    if (CameraManager* camera = CameraManager::Instance()) camera->OnShake(0, 0, 0, 90, false, true);
  }
  if (player && !row->sountEffectKey().empty()) SoundManager::Instance()->OnPlay(row->sountEffectKey());
  const auto& names = row->effectNames();
  if (names.empty()) return;
  const std::string& name = names[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(names.size())))];
  if (name.empty()) return;
  GameActor* master = affectData->master.get();
  BaseEffect* shown =
      EffectManager::Instance()->ShowEffect<BaseEffect>(name, master ? master->viewID() : 0, affectData->position());
  if (!shown) return;
  shown->SetDuration(GetDuration())->OnPlay();
  effect = shown;
}

// Only Instant strikes here, once, and then the state goes. Durability returns with the state
// still in place so that OnUpdate can strike; a missing row or any other type removes the state
// without a strike.
void GameActorEventAction::OnAction(AffectData& /*affect*/) {
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  if (!row) {
    RemoveStateImmediately();
    return;
  }
  switch (row->actuationType()) {
    case Zindle::Table::ActionActuationType::Durability: return;
    case Zindle::Table::ActionActuationType::Instant: {
      const bool player = IsPlayerAttacker();
      Combat::Offense(affectData);
      RemoveStateImmediately();
      if (player && !row->soundActurationKey().empty()) SoundManager::Instance()->OnPlay(row->soundActurationKey());
      return;
    }
    default: RemoveStateImmediately(); return;
  }
}

void GameActorEventAction::OnUpdate() {
  GameActorEventState::OnUpdate();
  const Zindle::Table::TableActionData* row = affectData ? affectData->TableActionData() : nullptr;
  if (!row || row->actuationType() != Zindle::Table::ActionActuationType::Durability) return;
  // Expiry is tested before striking, so no strike lands at the end time itself.
  if (GetDuration() <= elapsedTime) {
    RemoveStateImmediately();
    return;
  }
  if (BaseEffect* shown = effect.get(); shown && row->effectRootType() == Zindle::Table::RootType::Parent)
    shown->transform()->SetPosition(affectData->position());
  // Strike number dotCount is due once its multiple of the interval has passed. With interval 0.5
  // and duration 2, strikes fall just after 0, 0.5, 1 and 1.5, four in all. At most one is made
  // per update, so after a long frame the overdue ones follow on the next updates.
  if (elapsedTime > GetInterval() * static_cast<float>(dotCount)) {
    Combat::Offense(affectData);
    dotCount += 1;
  }
  // Checked after the strike, so a limit reached by it ends the action and its effect in the same
  // frame.
  if (affectData->IsApplyLimited()) {
    RemoveStateImmediately();
    OnForceRemove();
  }
}
