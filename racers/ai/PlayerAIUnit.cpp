/*
 * Drives an AI racer with two kinds of state: main states that move the unit, and concurrent event
 * states that decide when those change or when the skill fires. Prepare draws one random number to
 * choose between standing, patrolling and following the path; the message OnStartCountDownOut then
 * swaps the patrol for the skill timer and sets the entry state. Movement is split: the navigation
 * agent plans, Direction reads the next corner of its path, and the unit moves itself. Agent and
 * unit must therefore stop and start together, which StopMove and the entry of the move state take
 * care of.
 */
#include "racers/ai/PlayerAIUnit.h"

#include <cmath>

#include "framework/events/EventParam.h"
#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/Teams.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/room/RoomClient.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

using Zindle::Table::StatType;

namespace {

// A flat length at or below this counts as no direction, which keeps AIFlatUnitVector from
// dividing by zero.
constexpr float kAIFlatEpsilon = 1e-5f;

// Height is dropped before normalising, so a slope does not shorten the result: from (0, 5, 0) to
// (3, 0, 4) gives (0.6, 0, 0.8). Points with the same x and z give zero, which PrepareMove treats
// as nowhere to go.
platform::Vector3 AIFlatUnitVector(const platform::Vector3& from, const platform::Vector3& to) {
  platform::Vector3 d(to.x - from.x, 0, to.z - from.z);
  const float length = d.magnitude();
  return length > kAIFlatEpsilon ? d / length : platform::Vector3::zero();
}

float AIFlatDistance(const platform::Vector3& a, const platform::Vector3& b) {
  return platform::Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

// The end of the AI copy's current segment; the unit's own position without a copy.
platform::Vector3 AISegmentEnd(GameUnit& unit) {
  // A Section that is empty or not a UnitCourse makes the cast yield null and ends in the same
  // fallback as a missing model.
  GameUnitModel* model = unit.UnitModel();
  auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
  DungeonSectionObject* copy = course ? course->Copy() : nullptr;
  return copy ? copy->GetEndPosition() : unit.transform()->position();
}

// Null for any other difficulty, which DelayRange answers with its fallback range.
const char* AIDifficultyActionKey(Zindle::Table::DifficultyType difficulty) {
  switch (difficulty) {
    case Zindle::Table::DifficultyType::Easy: return "DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE";
    case Zindle::Table::DifficultyType::Normal: return "DVL_DIFFICULTY_NORMAL_ACTION_SECOND_RANGE";
    case Zindle::Table::DifficultyType::Hard: return "DVL_DIFFICULTY_HARD_ACTION_SECOND_RANGE";
    default: return nullptr;
  }
}

}  // namespace

// --- model ----------------------------------------------------------------------------------

int PlayerAIUnitModel::MyLayer() const {
  // In a Personal match the team is not asked for at all; other matches, and a race without
  // dungeon data, go by IsTeam.
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (dungeon && dungeon->matchType == Zindle::Table::MatchType::Personal) return Layer::LAYER_AIALLY();
  return IsTeam() ? Layer::LAYER_ALLY() : Layer::LAYER_OPPONENT();
}

// The answer is relative to the local player, so one racer can be an ally on one client and an
// opponent on another. No room, no C0 property, or a property that is not the team string gives
// false.
bool PlayerAIUnitModel::IsTeam() const {
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return false;
  auto it = room->CustomProperties().find(RoomFilter::C0);
  if (it == room->CustomProperties().end()) return false;
  const std::string* kind = it->second.Get<std::string>();
  if (!kind || *kind != RoomFilter::C0Team) return false;
  const platform::room::PlayerPtr& local = platform::room::RoomClient::Current().LocalPlayer();
  return unitData && TeamExtensions::GetTeamName(local.get()) == unitData->team;
}

std::string PlayerAIUnitModel::SectionName() const { return GameUnitModel::SectionName() + "_AI"; }

// The skill timer stores this in the ControllerValue stat, the same stat an aim indicator fills
// when a player's aim ends.
float PlayerAIUnitModel::ControllerValue() const {
  const Zindle::Table::TableUnitData* row = TableUnitData();
  AbilityData* ability = Ability();
  if (!row || !ability) return 0;
  switch (row->indicatorType()) {
    case Zindle::Table::IndicatorType::Jump: return ability->GetStat(StatType::JumpPower);
    case Zindle::Table::IndicatorType::Range: return ability->GetStat(StatType::AtkRange);
    default: return 0;
  }
}

// The difficulty is an index into the list: with three rates, index 2 takes the last one and index
// 3 falls back to 1, which leaves the speed as it is.
float PlayerAIUnitModel::DifficultySpeedRate() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const std::vector<float>* rates = Zindle::Table::TableAccess::GetDefineValueList("DVL_DIFFICULTY_MOVESPEED_RATE");
  if (!dungeon || !rates) return 1;
  const int index = dungeon->DifficultyIndex();
  if (index < 0 || static_cast<size_t>(index) >= rates->size()) return 1;
  return (*rates)[static_cast<size_t>(index)];
}

// The base step comes first so that the factor lands on the new character's stats: a MoveSpeed of
// 10 at a rate of 1.2 becomes 12. Ranks are compared only at this moment, so overtaking later
// changes nothing here until the next change of character.
void PlayerAIUnitModel::OnChangeUnit(const std::string& key) {
  GameUnitModel::OnChangeUnit(key);
  GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
  GameUnitModel* mineModel = mine ? mine->UnitModel() : nullptr;
  AbilityData* ability = Ability();
  if (!mineModel || !ability) return;
  // The new character's fresh stat set: the factor never compounds.
  if (RankValue() >= mineModel->RankValue())
    ability->SetStat(StatType::MoveSpeed, ability->GetStat(StatType::MoveSpeed) * DifficultySpeedRate());
}

// --- unit -------------------------------------------------------------------------------------

GameUnitModel* PlayerAIUnit::UnitModel() const { return Model.get(); }
GameUnitView* PlayerAIUnit::UnitView() const { return View.get(); }

// An agent already assigned to AIPath is kept; the lookup only fills an empty reference.
void PlayerAIUnit::OnCreate() {
  GameUnit::OnCreate();
  if (!AIPath) AIPath = GetComponent<platform::NavMeshAgent>();
  // The unit moves itself along the path; the agent only plans.
  if (platform::NavMeshAgent* agent = AIPath.get()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
  }
}

void PlayerAIUnit::OnEnterFSM() {
  GameUnit::OnEnterFSM();
  InitAIFSM();
}

void PlayerAIUnit::InitStateFSM() {
  GameUnit::InitStateFSM();
  SetStateImmediately<PlayerAIUnitStatePrepare>();
}

// Lets shared code ask for the generic idle or move state and get the AI version. Only exact types
// are replaced, so the prepare states pass through unchanged.
Zindle::StateType PlayerAIUnit::GetMappingState(const Zindle::StateType& type) const {
  if (type == Zindle::StateType::Of<GameUnitStateIdle>()) return Zindle::StateType::Of<PlayerAIUnitStateIdle>();
  if (type == Zindle::StateType::Of<GameUnitStateMove>()) return Zindle::StateType::Of<PlayerAIUnitStateMove>();
  return type;
}

void PlayerAIUnit::OnEvent(Zindle::EventMessage& msg) {
  GameUnit::OnEvent(msg);
  if (msg.Msg == "OnStartCountDownOut") {
    AddSingleEvent<PlayerAIUnitEventActionCtrl>();
    // The patrol has to go before the race begins: its OnMoveEnd handler sets prepare idle
    // whatever the current state is.
    RemoveEvent(Zindle::StateType::Of<PlayerAIUnitEventPatrolCtrl>(), true);
    SetStateImmediately<GameUnitStateEntry>();
  }
}

// The agent's stop flag stays set until PlayerAIUnitStateMove clears it, on entry or after a check
// that finds ground.
void PlayerAIUnit::StopMove() {
  GameUnit::StopMove();
  if (platform::NavMeshAgent* agent = AIPath.get()) agent->SetIsStopped(true);
}

void PlayerAIUnit::OnChangeUnit(const std::string& key) {
  GameUnit::OnChangeUnit(key);
  // Only the master runs the racer's event machine.
  if (EventFSM) OnInvincible();
}

// --- main states --------------------------------------------------------------------------------

void PlayerAIUnitStatePrepare::Init(Machine_t* machine) {
  GameUnitState::Init(machine);
  AIOwner = dynamic_cast<PlayerAIUnit*>(Owner);
}

void PlayerAIUnitStatePrepare::OnEnter() {
  GameUnitState::OnEnter();
  // One draw decides: 0.1 stands idle, 0.5 patrols and 0.9 follows the path. The limits belong to
  // the upper range, so exactly 0.2 patrols and exactly 0.8 follows the path.
  const float r = platform::Random::value();
  if (r < kIdleBelow) {
    Owner->SetStateImmediately<PlayerAIUnitStatePrepareIdle>();
  } else if (r >= kPathFrom) {
    Owner->SetStateImmediately<PlayerAIUnitStateMove>();
  } else if (AIOwner) {
    AIOwner->AddSingleEvent<PlayerAIUnitEventPatrolCtrl>();
  }
}

GameUnitAnimationState* PlayerAIUnitStatePrepareIdle::PlayAnimation() {
  return Owner->PlayAnimation<GameUnitAnimationStateIdle>(StateParams);
}

void PlayerAIUnitStatePrepareIdle::OnEnter() {
  GameUnitState::OnEnter();
  Owner->StopMove();
}

// This class sets the direction once, from where the walk starts. Without a current section the
// target is the unit's own position, so the direction is zero and the walk takes no step.
void PlayerAIUnitStatePrepareMove::OnEnter() {
  GameUnitStateMove::OnEnter();
  BaseSection* section = BaseSection::Current();
  targetPosition = section ? section->GetRandomPlacePosition() : Owner->transform()->position();
  targetPosition.y = 0;
  if (OwnerModel) OwnerModel->direction = AIFlatUnitVector(Owner->transform()->position(), targetPosition);
}

void PlayerAIUnitStatePrepareMove::OnUpdate() {
  // No OnMoveEnd is sent for a zero direction; the patrol's own timer ends this phase instead.
  if (!OwnerModel || OwnerModel->direction.sqrMagnitude() == 0) {
    GameUnitState::OnUpdate();
    return;
  }
  // GameUnitState's update is called in place of the move state's, so the unit takes no further
  // step in the frame it arrives. OnMoveEnd lets the patrol go idle before its timer runs out.
  if (AIFlatDistance(Owner->transform()->position(), targetPosition) < kArrival) {
    GameUnitState::OnUpdate();
    Owner->Send("OnMoveEnd");
    Owner->StopMove();
    return;
  }
  GameUnitStateMove::OnUpdate();
}

void PlayerAIUnitStateIdle::OnUpdate() {
  GameUnitStateIdle::OnUpdate();
  // Asks for the generic state and leaves it to GetMappingState to turn it into
  // PlayerAIUnitStateMove.
  if (Owner->IsMovable()) Owner->SetStateImmediately<GameUnitStateMove>();
}

void PlayerAIUnitStateMove::Init(Machine_t* machine) {
  GameUnitStateMove::Init(machine);
  AIOwner = dynamic_cast<PlayerAIUnit*>(Owner);
}

// The destination is set only here, so the racer heads for a new segment's end only after entering
// this state again.
void PlayerAIUnitStateMove::OnEnter() {
  GameUnitStateMove::OnEnter();
  cachPaths.clear();
  checkMoveTime = platform::Time::time();
  platform::NavMeshAgent* agent = AIOwner ? AIOwner->AIPath.get() : nullptr;
  if (!agent) return;
  agent->SetIsStopped(false);
  agent->SetUpdatePosition(false);
  agent->SetUpdateRotation(false);
  agent->SetDestination(AISegmentEnd(*Owner));
}

void PlayerAIUnitStateMove::OnUpdate() {
  platform::NavMeshAgent* agent = AIOwner ? AIOwner->AIPath.get() : nullptr;
  const float now = platform::Time::time();
  // A frame either checks or moves. Entered at 10.0, the state checks in the first frame after
  // 10.3, and the next interval counts from that frame, so a slow frame does not cause several
  // checks in a row.
  if (now - checkMoveTime > kCheckSeconds) {
    GameUnitState::OnUpdate();
    if (agent && Owner->IsMovable()) {
      // The lift of 0.22 keeps the whole sphere of radius 0.1 above the unit's position at the
      // start of the cast.
      const platform::Vector3 origin = Owner->transform()->position() + platform::Vector3::up() * kCheckLift;
      platform::RaycastHit hit;
      const bool ground = platform::Physics::SphereCast(origin, kCheckRadius, platform::Vector3::down(), hit,
                                                        kCheckLength, Layer::MASK_GROUND());
      // Over a gap the agent halts, and a later check that finds ground lets it go on. While the
      // unit may not move, the flag is left as it was.
      agent->SetIsStopped(!ground);
    }
    checkMoveTime = now;
    return;
  }
  // The agent advances before the unit, so that Direction reads a path already updated for this
  // frame.
  if (agent) agent->MovementUpdate(platform::Time::deltaTime());
  GameUnitStateMove::OnUpdate();
}

// The Move exit stops the unit, which stops the agent too.
void PlayerAIUnitStateMove::OnExit() { GameUnitStateMove::OnExit(); }

// The corner buffer is mutable so that this const method can refill it on each call instead of
// allocating a new one.
platform::Vector3 PlayerAIUnitStateMove::Direction() const {
  platform::NavMeshAgent* agent = AIOwner ? AIOwner->AIPath.get() : nullptr;
  if (!agent) return platform::Vector3::zero();
  // Only the next corner is read: the rest of the path is left unwalked.
  agent->GetRemainingPath(cachPaths, 2);
  if (cachPaths.size() < 2) return platform::Vector3::zero();
  return AIFlatUnitVector(Owner->transform()->position(), cachPaths[1]);
}

// --- event states ---------------------------------------------------------------------------------

void PlayerAIUnitEventState::Init(Machine_t* machine) {
  GameActorEventState::Init(machine);
  AIOwner = dynamic_cast<PlayerAIUnit*>(Owner);
}

void PlayerAIUnitEventActionCtrl::Init(Machine_t* machine) {
  PlayerAIUnitEventState::Init(machine);
  GameUnitModel* model = AIOwner ? AIOwner->UnitModel() : nullptr;
  unitData = model ? model->unitData : nullptr;
  // Calls OnAction as each firing does, so the first skill has to wait like the later ones.
  if (unitData) unitData->OnAction();
}

// A list of {3, 6} gives 3 to 6 seconds and {4} gives exactly 4; a missing or empty list gives 2
// to 5.
std::pair<float, float> PlayerAIUnitEventActionCtrl::DelayRange() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const char* key = dungeon ? AIDifficultyActionKey(dungeon->Difficulty()) : nullptr;
  const std::vector<float>* range = key ? Zindle::Table::TableAccess::GetDefineValueList(key) : nullptr;
  if (!range || range->empty()) return {kFallbackMin, kFallbackMax};
  // Lists hold a minimum and a maximum; a single entry is both.
  return {range->front(), range->size() > 1 ? (*range)[1] : range->front()};
}

void PlayerAIUnitEventActionCtrl::OnEnter() {
  PlayerAIUnitEventState::OnEnter();
  GameUnitModel* model = AIOwner ? AIOwner->UnitModel() : nullptr;
  unitData = model ? model->unitData : nullptr;
  const auto [low, high] = DelayRange();
  // Drawn on entry and then kept, so the same extra seconds are added to every cool-down.
  addDuration = platform::Random::Range(low, high);
}

void PlayerAIUnitEventActionCtrl::OnUpdate() {
  PlayerAIUnitEventState::OnUpdate();
  auto* model = AIOwner ? dynamic_cast<PlayerAIUnitModel*>(AIOwner->UnitModel()) : nullptr;
  if (!model) return;
  // A change of character may bring a new record.
  unitData = model->unitData;
  if (!unitData) return;
  const double since = (platform::Device::Now() - unitData->ActionTime).TotalSeconds();
  // With a cool-down of 8 and a drawn delay of 3 the skill is due after more than 11 seconds. A
  // racer that may not move keeps it ready and fires at the first update in which it may.
  if (since <= unitData->CoolSecond() + addDuration || !AIOwner->IsMovable()) return;
  // Written before the message goes out, so the aimed value is in place for whatever handles
  // Controller.OnAction.
  if (AbilityData* ability = model->Ability()) ability->SetStat(StatType::ControllerValue, model->ControllerValue());
  unitData->OnAction();
  AIOwner->Send("Controller.OnAction");
}

// Changing the state and restarting the timer belong together: each phase is timed from the moment
// its state was set.
template <class T>
void PlayerAIUnitEventPatrolCtrl::SetState(float d) {
  if (AIOwner) AIOwner->SetStateImmediately<T>();
  curTime = platform::Time::time();
  duration = d;
}

// The first pause can be anything from 0 to 1 second, so racers on patrol do not all set off
// together.
void PlayerAIUnitEventPatrolCtrl::OnEnter() {
  PlayerAIUnitEventState::OnEnter();
  SetState<PlayerAIUnitStatePrepareIdle>(platform::Random::Range(0.0f, 1.0f));
}

void PlayerAIUnitEventPatrolCtrl::OnUpdate() {
  PlayerAIUnitEventState::OnUpdate();
  if (!AIOwner || platform::Time::time() - curTime <= duration) return;
  // The unit's main state is the only record of the phase. If it is neither of the two prepare
  // states, the timer changes nothing.
  if (AIOwner->IsCurrentState<PlayerAIUnitStatePrepareIdle>()) {
    SetState<PlayerAIUnitStatePrepareMove>(platform::Random::Range(0.8f, 3.0f));
  } else if (AIOwner->IsCurrentState<PlayerAIUnitStatePrepareMove>()) {
    SetState<PlayerAIUnitStatePrepareIdle>(platform::Random::Range(0.2f, 0.5f));
  }
}

void PlayerAIUnitEventPatrolCtrl::OnEvent(Zindle::EventMessage& msg) {
  PlayerAIUnitEventState::OnEvent(msg);
  // Arrival cuts the phase short: a walk given 3 seconds that arrives after 1 goes idle at once,
  // with a fresh pause.
  if (msg.Msg == "OnMoveEnd") SetState<PlayerAIUnitStatePrepareIdle>(platform::Random::Range(0.2f, 0.5f));
}

// --- the AI machine's states (nothing runs them) ---------------------------------------------------

void PlayerAIUnitAIState::Init(Machine_t* machine) {
  Zindle::FiniteState<PlayerAIUnit>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
  OwnerModel = Owner ? Owner->Model.get() : nullptr;
  OwnerView = Owner ? Owner->View.get() : nullptr;
}

// New parameters restart the clock, which counts unscaled time and so ignores any slowing of game
// time.
void PlayerAIUnitAIState::SetParams(Zindle::EventParamPtr stateParams) {
  Zindle::FiniteState<PlayerAIUnit>::SetParams(std::move(stateParams));
  elapsedTime = 0;
}

void PlayerAIUnitAIState::OnUpdate() {
  Zindle::FiniteState<PlayerAIUnit>::OnUpdate();
  elapsedTime += platform::Time::unscaledDeltaTime();
}

void PlayerAIUnitAIStatePatrol::OnEnter() {
  PlayerAIUnitAIState::OnEnter();
  if (Owner) Owner->SetStateImmediately<PlayerAIUnitStateMove>();
}
