/*
 * Makes a town unit wander by switching between an idle and a move AI state. The AI machine
 * decides when to switch, and each AI state on entry puts the main machine into the matching
 * state, where the move state picks and approaches a place. Moving ends when its drawn time runs
 * out or when the main move state finds the unit has arrived, whichever comes first. Times come
 * from define lists, except for the first idle, which gets its limit as a parameter.
 */
#include "racers/town/TownAIUnit.h"

#include "framework/events/EventParam.h"
#include "framework/events/IEventParamExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "racers/course/Section.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

namespace {

// Uniform in the list's first two entries; false when it has fewer.
bool TownRangeDraw(const char* key, float& out) {
  const std::vector<float>* range = Zindle::Table::TableAccess::GetDefineValueList(key);
  // On false `out` keeps its value. An idle then stays at -1 and ends at the first update in which
  // the unit is movable.
  if (!range || range->size() < 2) return false;
  out = platform::Random::Range((*range)[0], (*range)[1]);
  return true;
}

// Drops the height, so slopes and steps do not count: (3, 5, 4) is 5 units from the origin.
platform::Vector3 TownFlat(const platform::Vector3& v) { return platform::Vector3(v.x, 0, v.z); }

}  // namespace

// --- model and view ------------------------------------------------------------------------

std::string TownAIUnitModel::SectionName() const { return GameUnitModel::SectionName() + "_AI"; }

platform::Vector3 TownAIUnitModel::GetRandomMoveTargetPosition() const {
  GameUnit* unit = Unit();
  const platform::Vector3 from = unit ? unit->transform()->position() : Position();
  // The random point may lie anywhere inside the sphere, so the drawn 3 to 7 is only an upper
  // limit on the step: a point 0.5 from the centre and a draw of 6 give 3 units, less whatever is
  // lost with the height.
  platform::Vector3 p = from + platform::Random::insideUnitSphere() * platform::Random::Range(3.0f, 7.0f);
  p.y = 0;
  return p;
}

void TownAIUnitView::OnDiscernemt(bool /*isTeam*/, float /*radius*/) {
  // Both markers are hidden whatever the arguments say, so this unit shows neither the own nor the
  // enemy mark.
  if (platform::GameObject* mine = goMineDiscernemt.get()) mine->SetActive(false);
  if (platform::GameObject* enemy = goEnemyDiscernemt.get()) enemy->SetActive(false);
}

// --- unit ------------------------------------------------------------------------------------

GameUnitModel* TownAIUnit::UnitModel() const { return Model.get(); }
GameUnitView* TownAIUnit::UnitView() const { return View.get(); }

void TownAIUnit::OnEnterFSM() {
  GameUnit::OnEnterFSM();
  AIFSM = std::make_unique<AIMachine>(this, false);
  InitAIFSM();
}

void TownAIUnit::InitAIFSM() {
  // The parameter is an upper limit, not the wait itself: the idle state draws between 0 and it,
  // so units that enter together need not set off together.
  SetAIStateImmediately<TownAIUnitAIStateIdle>(Zindle::CreateEventParam(kFirstIdleSeconds));
}

void TownAIUnit::OnExitFSM() {
  GameUnit::OnExitFSM();
  AIFSM.reset();
}

void TownAIUnit::ClearFSM() {
  GameUnit::ClearFSM();
  if (AIFSM) AIFSM->Clear();
}

void TownAIUnit::UpdateFSM() {
  GameUnit::UpdateFSM();
  if (AIFSM) AIFSM->Update();
}

void TownAIUnit::LateUpdateFSM() {
  GameUnit::LateUpdateFSM();
  if (AIFSM) AIFSM->LateUpdate();
}

void TownAIUnit::FixedUpdateFSM() {
  GameUnit::FixedUpdateFSM();
  if (AIFSM) AIFSM->FixedUpdate();
}

Zindle::IFiniteState* TownAIUnit::SetAIState(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AIFSM || !type) return nullptr;
  return AIFSM->SetNextState(type, std::move(param)).get();
}

Zindle::IFiniteState* TownAIUnit::SetAIStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AIFSM || !type) return nullptr;
  return AIFSM->SetNextStateImmediately(type, std::move(param)).get();
}

Zindle::StateType TownAIUnit::GetMappingState(const Zindle::StateType& type) const {
  // A request for the general move state becomes the town one, which steers to a target of its
  // own; other types pass unchanged.
  if (type == Zindle::StateType::Of<GameUnitStateMove>()) return Zindle::StateType::Of<TownAIUnitStateMove>();
  return type;
}

void TownAIUnit::OnPreNetDestroy(platform::room::NetworkView* /*rootView*/) { OnExit(); }

void TownAIUnit::AddUnit() { UnitManager::Instance()->AddTownAIUnit(this); }

void TownAIUnit::RemoveUnit() { UnitManager::Instance()->RemoveTownAIUnit(viewID()); }

void TownAIUnit::RefreshPhysics() {
  GameUnit::RefreshPhysics();
  // Set after the base refresh, so that kMass is the mass that stays.
  if (platform::Rigidbody* body = rigidbody.get()) body->SetMass(kMass);
}

void TownAIUnit::OnSpawnUnit(const UserData::UnitData& received) {
  GameUnit::OnSpawnUnit(received);
  GameUnitModel* model = UnitModel();
  if (!model) return;
  // A room object of this client, but never the player's own.
  model->IsMine = false;
  // The layer is asked for only after IsMine is cleared, so it cannot be chosen as for the
  // player's own unit.
  if (gameObject()) gameObject()->SetLayer(model->MyLayer());
}

// --- AI states ---------------------------------------------------------------------------------

void TownAIUnitAIState::Init(Machine_t* machine) {
  Zindle::FiniteState<TownAIUnit>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
  OwnerModel = Owner ? Owner->Model.get() : nullptr;
  OwnerView = Owner ? Owner->View.get() : nullptr;
}

void TownAIUnitAIState::SetParams(Zindle::EventParamPtr stateParams) {
  Zindle::FiniteState<TownAIUnit>::SetParams(std::move(stateParams));
  elapsedTime = 0;
}

void TownAIUnitAIState::OnUpdate() {
  Zindle::FiniteState<TownAIUnit>::OnUpdate();
  elapsedTime += platform::Time::unscaledDeltaTime();
}

void TownAIUnitAIStateIdle::SetParams(Zindle::EventParamPtr stateParams) {
  // Passed as a copy, not moved, because the parameter is read again below.
  TownAIUnitAIState::SetParams(stateParams);
  // A negative value means not drawn yet and makes OnEnter use the define list. A float parameter
  // of 2 gives 0 to 2 seconds instead and the list is left alone. This relies on SetParams running
  // before OnEnter.
  duration = -1;
  float f = 0;
  if (Zindle::TryCast(stateParams, f)) duration = platform::Random::Range(0.0f, f);
}

void TownAIUnitAIStateIdle::OnEnter() {
  TownAIUnitAIState::OnEnter();
  // Takes the main machine out of its move state, so the unit stops heading for the old target.
  if (Owner) Owner->SetStateImmediately<GameUnitStateEntry>();
  if (duration < 0) TownRangeDraw("DV_TOWN_AIUNIT_IDLE_RANGE_SECOND", duration);
}

void TownAIUnitAIStateIdle::OnUpdate() {
  TownAIUnitAIState::OnUpdate();
  // Time goes on counting while the unit cannot move: with a duration of 3 and a unit held from
  // second 2 to 5, it sets off at the first update after 5.
  if (Owner && Owner->IsMovable() && elapsedTime > duration) Owner->SetAIStateImmediately<TownAIUnitAIStateMove>();
}

void TownAIUnitAIStateMove::OnEnter() {
  TownAIUnitAIState::OnEnter();
  if (Owner) Owner->SetStateImmediately<TownAIUnitStateMove>();
  // A limit on the walk; with no usable list the duration from before is kept.
  TownRangeDraw("DV_TOWN_AIUNIT_MOVE_RANGE_SECOND", duration);
}

void TownAIUnitAIStateMove::OnUpdate() {
  TownAIUnitAIState::OnUpdate();
  // Reached when the target was not, for example behind an obstacle. Idle gets no parameter here,
  // so its next wait comes from the define list.
  if (Owner && Owner->IsMovable() && elapsedTime > duration) Owner->SetAIStateImmediately<TownAIUnitAIStateIdle>();
}

// --- main state --------------------------------------------------------------------------------

void TownAIUnitStateMove::Init(Machine_t* machine) {
  GameUnitStateMove::Init(machine);
  // Null when the owner is another kind of unit; such a unit still gets a target but no switch to
  // idle on arrival.
  TownOwner = dynamic_cast<TownAIUnit*>(Owner);
}

void TownAIUnitStateMove::OnEnter() {
  GameUnitStateMove::OnEnter();
  BaseSection* section = BaseSection::Current();
  // With no current section the target is the unit's own position, which makes Direction zero.
  targetPos = section ? section->GetRandomPlacePosition() : Owner->transform()->position();
}

platform::Vector3 TownAIUnitStateMove::Direction() const {
  const platform::Vector3 d = TownFlat(targetPos) - TownFlat(Owner->transform()->position());
  const float length = d.magnitude();
  // The threshold avoids dividing by a length of about zero at the target. An offset of (3, 0, 4)
  // has length 5 and gives (0.6, 0, 0.8).
  return length > 1e-5f ? d / length : platform::Vector3::zero();
}

void TownAIUnitStateMove::OnUpdate() {
  GameUnitStateMove::OnUpdate();
  const float distance = (TownFlat(targetPos) - TownFlat(Owner->transform()->position())).magnitude();
  // Entering idle at once replaces this very state in the main machine, so no work on the move
  // should follow this call.
  if (distance < kArrival && TownOwner) TownOwner->SetAIStateImmediately<TownAIUnitAIStateIdle>();
}
