/*
 * Runs a racer by turning stick input, buttons, triggers and messages into changes of a main state
 * machine, an animation machine and the actor's event machine. Stick input stores a direction in
 * the model and enters the move state, while a separate physics step turns a direction into rigid
 * body velocity. Main state changes pass a priority check unless forced, then a mapping that lets
 * a kind of unit substitute its own state class. Status effects live as event states, and these
 * can block walking, turning or the normal animation. Both machines exist only between OnEnterFSM
 * and OnExitFSM, so the calls that use them test for null and do nothing on a unit without them.
 */
#include "racers/unit/GameUnit.h"

#include <cmath>
#include <vector>

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Layer.h"
#include "gamedata/common/TagName.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

namespace {

// The unit's event states of class T (or a subclass), from the last to the first.
template <class T>
std::vector<std::shared_ptr<T>> UnitEventStatesOf(const GameActor::EventMachine* machine) {
  // The result shares ownership of the states, so a caller can end them while walking it, even if
  // the machine changes its own list meanwhile.
  std::vector<std::shared_ptr<T>> found;
  if (!machine) return found;
  const auto& states = machine->CurrentStates();
  // Testing before the decrement lets an unsigned index count down without wrapping: three states
  // give 2, 1, 0, and an empty list never enters the loop.
  for (size_t i = states.size(); i-- > 0;)
    if (auto typed = std::dynamic_pointer_cast<T>(states[i])) found.push_back(typed);
  return found;
}

// Whether one of the unit's event states of class T (or a subclass), from the
// last to the first, meets `test`; lists nothing, as it runs every frame.
template <class T, class F>
bool AnyUnitEventState(const GameActor::EventMachine* machine, F&& test) {
  if (!machine) return false;
  const auto& states = machine->CurrentStates();
  // The index is checked again because the test could shorten the list. If three states shrink to
  // one while i is 2, i = 1 is skipped and i = 0 is still read.
  for (size_t i = states.size(); i-- > 0;)
    if (auto* typed = i < states.size() ? dynamic_cast<T*>(states[i].get()) : nullptr; typed && test(*typed))
      return true;
  return false;
}

}  // namespace

// --- components and lifecycle ------------------------------------------------------

GameActorModel* GameUnit::ActorModel() const { return UnitModel(); }
GameActorView* GameUnit::ActorView() const { return UnitView(); }

void GameUnit::OnCreate() {
  GameActor::OnCreate();
  // A reference that is already set is kept; the lookup only fills an empty one. Either may still
  // be null afterwards, so later code tests both.
  if (!rigidbody) rigidbody = GetComponent<platform::Rigidbody>();
  if (!collider) collider = GetComponent<platform::Collider>();
}

void GameUnit::Start() {
  // The room client adds the view after the template is made: bind here.
  if (platform::room::NetworkView* view = networkView(); view && !registeredAsTarget_) {
    view->AddCallbackTarget(this);
    // Set only once the view really holds this target, so that OnRelease removes exactly what was
    // added.
    registeredAsTarget_ = true;
  }
}

void GameUnit::OnRelease() {
  if (platform::room::NetworkView* view = networkView(); view && registeredAsTarget_) view->RemoveCallbackTarget(this);
  // Cleared so that a second release does not remove the target again and a later Start can
  // register anew.
  registeredAsTarget_ = false;
  GameActor::OnRelease();
}

// Does nothing here; a kind that must leave together with its network object overrides it, as
// TownUnit does by calling OnExit.
void GameUnit::OnPreNetDestroy(platform::room::NetworkView* /*rootView*/) {}

void GameUnit::OnExit() {
  GameActor::OnExit();
  RemoveUnit();
}

void GameUnit::OnEnterFSM() {
  GameActor::OnEnterFSM();
  // Both machines are made before the first state is set: SetStateImmediately returns null without
  // StateFSM, and an animation requested while that state is entered would be dropped without
  // AnimationFSM.
  StateFSM = std::make_unique<StateMachine>(this, false);
  AnimationFSM = std::make_unique<AnimationMachine>(this);
  InitStateFSM();
  InitCtrlFSM();
}

void GameUnit::OnExitFSM() {
  GameActor::OnExitFSM();
  // From here on the state and animation setters return null and IsValidFSM is false. ClearFSM, by
  // contrast, empties the machines but keeps them.
  StateFSM.reset();
  AnimationFSM.reset();
}

// Goes through the normal setter, so GetMappingState can replace the ready state with a kind's own
// class.
void GameUnit::InitStateFSM() { SetStateImmediately<GameUnitStateReady>(); }

void GameUnit::ClearFSM() {
  GameActor::ClearFSM();
  if (StateFSM) StateFSM->Clear();
  if (AnimationFSM) AnimationFSM->Clear();
}

// The animation machine comes last, so it runs after any animation change the main state made in
// the same update.
void GameUnit::UpdateFSM() {
  GameActor::UpdateFSM();
  if (StateFSM) StateFSM->Update();
  if (AnimationFSM) AnimationFSM->Update();
}

void GameUnit::LateUpdateFSM() {
  GameActor::LateUpdateFSM();
  if (StateFSM) StateFSM->LateUpdate();
  if (AnimationFSM) AnimationFSM->LateUpdate();
}

void GameUnit::FixedUpdateFSM() {
  GameActor::FixedUpdateFSM();
  if (StateFSM) StateFSM->FixedUpdate();
  if (AnimationFSM) AnimationFSM->FixedUpdate();
}

void GameUnit::OnUpdate() {
  UpdateFSM();
  // The ground is tested after the machines, so states updated in this frame still see the
  // isGround of the previous check.
  GroundCheck();
}

void GameUnit::OnFixedUpdate() {
  FixedUpdateFSM();
  FixedUpdateSynchronize();
}

void GameUnit::GroundCheck() {
  // The ray starts 0.05 above the unit's position, so that it does not begin inside the floor, and
  // is 0.4 long. It therefore finds ground down to 0.35 below that position.
  const platform::Vector3 origin = transform()->position() + platform::Vector3::up() * kGroundRayLift;
  isGround = platform::Physics::Raycast(origin, platform::Vector3::down(), kGroundRayLength, Layer::MASK_GROUND());
  // Gravity is off while the unit stands on ground and also whenever a state has cleared
  // isForceGravity. This is set anew on each check, so a value set directly on the body does not
  // last.
  if (platform::Rigidbody* body = rigidbody.get()) body->SetUseGravity(isForceGravity && !isGround);
}

void GameUnit::AddUnit() { UnitManager::Instance()->AddUnit(this); }

void GameUnit::RemoveUnit() { UnitManager::Instance()->RemoveUnit(viewID()); }

// --- events ----------------------------------------------------------------------------

void GameUnit::Send(Zindle::EventMessage* msg, bool autoRemove) {
  if (msg == nullptr) return;
  // A unit without a main state skips this step, but the message still goes on to the actor.
  if (GameUnitState* state = GetCurrentState()) state->OnEvent(*msg);
  GameActor::Send(msg, autoRemove);
}

void GameUnit::OnEvent(Zindle::EventMessage& msg) {
  GameUnitModel* model = UnitModel();
  if (msg.Msg == "OnTargetArrival") {
    if (model) model->OnTargetArrival();
  } else if (msg.Msg == "OnUnitDestination" || msg.Msg == "OnUnitGameEnd") {
    OnGameEndProcess(false);
  } else if (msg.Msg == "OnUnitLeaveAll") {
    OnGameEndProcess(true);
  } else if (msg.Msg == "Controller.OnAction") {
    // The action needs a unit that may move; the booster branch below has no such condition.
    if (IsMovable()) SetStateImmediately<GameUnitStateAction>();
  } else if (msg.Msg == "Controller.OnBooster") {
    const Zindle::Table::TableUnitData* row = model ? model->TableUnitData() : nullptr;
    // Without a table row there is no booster key to build the effect from, so the message has no
    // effect.
    if (row)
      AddEvent(UnitHooks::FindEvent("GameUnitEventAction"),
               Zindle::CreateEventParam(
                   std::make_shared<AffectData>(this, row->bootserKey(), model->unitData, model->MyLayer())));
  } else if (msg.Msg == "OnUnitState" || msg.Msg == "OnUnitForceState") {
    Zindle::StateType type;
    Zindle::EventParamPtr param;
    // The parameters hold either a type with a state parameter or a type alone. The pair is tried
    // first; with a type alone param stays null, and anything else is ignored.
    if (!Zindle::TryCast(msg.InParams, type, param) && !Zindle::TryCast(msg.InParams, type)) return;
    if (msg.Msg == "OnUnitState") {
      SetStateImmediately(type, param);
    } else {
      // The forced form skips the CanPriority test, so it can replace a state that would refuse
      // the ordinary change.
      SetForceStateImmediately(type, param);
    }
  }
}

void GameUnit::OnGameEndProcess(bool leaveAll) {
  // Copies have no main state, so every client that ends the race sends "R8"
  // for each unit it knows; the running client re-enters End on each.
  if (IsCurrentState<GameUnitStateEnd>()) return;
  GameUnitModel* model = UnitModel();
  if (!model) return;
  SendRPC("R8", static_cast<int32_t>(model->Round()), leaveAll);
  // Only the client that owns the unit, and only after it reached the goal, tells its UI that the
  // race is finished.
  if (model->IsMine && model->IsGoal()) Zindle::UIStateManager::Send("OnFinish", viewID());
  // When everyone leaves, the rank list is refreshed before the UI hears that the countdown is
  // out, and the countdown hook runs last, if one is set.
  if (leaveAll) {
    UnitManager::Instance()->RefreshRankList();
    Zindle::UIStateManager::Send("OnEndCountDownOut");
    if (UnitHooks::RemoveEndCountDown()) UnitHooks::RemoveEndCountDown()();
  }
}

void GameUnit::OnTriggerEnter(platform::Collider* other) {
  if (other == nullptr) return;
  if (other->CompareTag(TagName::DestTrigger)) {
    GameUnitModel* model = UnitModel();
    // A copy on another client, or another racer's end wall: not ours.
    if (model && model->Section && model->Section->IsCurrentEndWall(other->gameObject())) OnTriggerDest();
  } else if (other->CompareTag(TagName::StartLineTrigger)) {
    OnTriggerStartLine();
  }
}

// The priority check applies, so touching the wall cannot push out a state that outranks the goal,
// and a unit without a machine ignores it.
void GameUnit::OnTriggerDest() { SetStateImmediately<GameUnitStateGoal>(); }

// The amount is not used: a single call asks for the dead state, whatever the damage, and only the
// priority check can refuse it.
void GameUnit::OnDamage(float /*atk*/) { SetStateImmediately<GameUnitStateDead>(); }

// Works like the booster message, with the same event class but the row's invincible key. It calls
// AddEvent directly, so the current main state does not see a message first.
void GameUnit::OnInvincible() {
  GameUnitModel* model = UnitModel();
  const Zindle::Table::TableUnitData* row = model ? model->TableUnitData() : nullptr;
  if (!row) return;
  AddEvent(UnitHooks::FindEvent("GameUnitEventAction"),
           Zindle::CreateEventParam(
               std::make_shared<AffectData>(this, row->invincibleKey(), model->unitData, model->MyLayer())));
}

void GameUnit::OnTriggerStartLine() {
  // Crossing the start line is what switches the unit's rank display on in the model.
  if (GameUnitModel* model = UnitModel()) model->isHUDRank = true;
}

// --- input -------------------------------------------------------------------------------

void GameUnit::OnMove(const platform::Vector2& stick) {
  if (!IsMovable()) return;
  GameUnitModel* model = UnitModel();
  if (!model) return;
  // Only the angle of the stick is used, so a half push gives the same direction as a full one.
  const float a = Zindle::Util::Vector3AngleWith360(platform::Vector3(1, 0, 0), platform::Vector3(stick.x, stick.y, 0));
  CameraManager* camera = CameraManager::Instance();
  const float yaw = camera ? camera->GetMainCameraEulerAngles().y : 0.0f;
  // Subtracting the camera's yaw makes the stick relative to the view, and the factor turns
  // degrees into radians. With the stick at 90 degrees and a yaw of 90, b is 0 and the unit heads
  // along +x; with a yaw of 0 it heads along +z.
  const float b = (a - yaw) * 0.017453292f;
  platform::Vector3 flat(std::cos(b), 0, std::sin(b));
  flat = flat.magnitude() > 1e-5f ? flat / flat.magnitude() : platform::Vector3::zero();
  model->direction = flat;
  // Entered only once per walk; while the move state is current, just the direction changes, so
  // the state is not restarted by each stick update.
  if (!IsCurrentState<GameUnitStateMove>()) SetStateImmediately<GameUnitStateMove>();
}

void GameUnit::OnMoveEnd() {
  if (GameUnitView* view = UnitView()) view->OnHideIndicator();
  // The direction is cleared even when the unit may not move. Otherwise a unit held by a status
  // would keep a direction from a stick that was already released.
  if (GameUnitModel* model = UnitModel()) model->direction = platform::Vector3::zero();
  if (IsMovable()) SetStateImmediately<GameUnitStateEntry>();
}

void GameUnit::OnControl() {
  if (IsMovable()) OnIndicator();
}

void GameUnit::OnIndicator() {
  GameUnitModel* model = UnitModel();
  const Zindle::Table::TableUnitData* row = model ? model->TableUnitData() : nullptr;
  if (!row) return;
  const char* name = nullptr;
  switch (row->indicatorType()) {
    case Zindle::Table::IndicatorType::Activate: name = "GameUnitEventIndicatorActivate"; break;
    case Zindle::Table::IndicatorType::Range: name = "GameUnitEventIndicatorRange"; break;
    case Zindle::Table::IndicatorType::Jump: name = "GameUnitEventIndicatorJump"; break;
    // An indicator type without an event of its own ends here, so name is never null at the lookup
    // below.
    default: return;
  }
  AddSingleEvent(UnitHooks::FindEvent(name), nullptr);
}

void GameUnit::OnControlEnd() {
  // A release counts only if the press started an indicator that is still running. If a status
  // stops movement in between, neither message is sent.
  if (!GetCurrentEvent<GameUnitEventIndicator>() || !IsMovable()) return;
  // The indicator is told to end before the action is requested, since the action changes the main
  // state.
  Send("OnIndicatorEnd");
  Send("Controller.OnAction");
}

void GameUnit::OnBooster() {
  // A booster that is still running is not started a second time.
  if (IsContainEvent(UnitHooks::FindEvent("GameUnitEventAbnormalStatusBooster"))) return;
  Send("Controller.OnBooster");
}

bool GameUnit::IsStateMovable() const {
  GameUnitState* state = GetCurrentState();
  // Without a main state the unit counts as movable, so only its status effects can hold it.
  return !state || state->IsMovable();
}

bool GameUnit::IsAbnormalMovable() const {
  // One status that forbids movement is enough, however many others allow it.
  return !AnyUnitEventState<GameUnitEventAbnormal>(EventFSM.get(),
                                                   [](GameUnitEventAbnormal& status) { return !status.IsMovable(); });
}

bool GameUnit::IsAbnormalRotatable() const {
  // Asked separately from movement, so a status can root the unit and still let it turn.
  return !AnyUnitEventState<GameUnitEventAbnormal>(EventFSM.get(),
                                                   [](GameUnitEventAbnormal& status) { return !status.IsRotatable(); });
}

// --- physics --------------------------------------------------------------------------------

void GameUnit::OnMove(const platform::Vector3& direction) {
  GameUnitModel* model = UnitModel();
  if (!model) return;
  platform::Vector3 d = direction;
  const float r = model->Radius();
  // The sphere starts well above the ground and is 0.1 thinner than the unit, so that it does not
  // hit the floor it stands on. With a radius of 0.5 its centre is 1.5 up and its own radius 0.4,
  // covering heights 1.1 to 1.9.
  const platform::Vector3 origin = GroundPosition() + platform::Vector3::up() * (2 * r + 0.5f);
  const float length = d.magnitude();
  platform::RaycastHit hit;
  // The zero length test comes first because the direction is divided by the length. The cast
  // looks as far ahead as the direction is long, so one unit for a normalized one.
  if (length > 0 && platform::Physics::SphereCast(origin, r - 0.1f, d / length, hit, length,
                                                  Layer::MASK_GROUND() | Layer::MASK_WALL())) {
    const platform::Vector3 n = hit.normal;
    // Each axis loses the share that faces the obstacle, which lets the unit slide along it. A
    // wall with normal (-1, 0, 0) removes x entirely and keeps z; a normal of (0.6, 0, 0.8) leaves
    // 0.4 of x and 0.2 of z.
    d.x *= 1 - std::fabs(n.x);
    d.z *= 1 - std::fabs(n.z);
    d.y = 0;
  }
  SetVelocity(d * model->Speed());
}

void GameUnit::SetVelocity(const platform::Vector3& v) {
  platform::Rigidbody* body = rigidbody.get();
  if (!body) return;
  // Only the horizontal part comes from the caller. In the air the body keeps its own vertical
  // speed so that it goes on falling, and on the ground that speed is zeroed.
  body->SetVelocity(platform::Vector3(v.x, isGround ? 0.0f : body->velocity().y, v.z));
}

void GameUnit::OnRotate(const platform::Vector3& direction) {
  if (direction.sqrMagnitude() < 1e-10f) return;
  const platform::Vector3 flat(direction.x, 0, direction.z);
  // A direction that points straight up or down is nothing once flattened and would give
  // LookRotation no heading.
  if (flat.sqrMagnitude() < 1e-10f) return;
  platform::Transform* t = transform();
  const float angle = Zindle::Util::Vector3AngleWith360(t->forward(), flat);
  const float turn = platform::Mathf::Clamp01(angle / 180.0f);
  // The wider the turn, the smaller the share covered per frame, and the cap at 1 prevents
  // overshooting on a long frame. At 0.02 seconds a 90 degree turn gives (50 - 20) * 0.02 = 0.6,
  // and a 180 degree turn gives 0.2.
  const float step = std::min(1.0f, (50.0f - 40.0f * turn) * platform::Time::deltaTime());
  t->SetRotation(platform::Quaternion::Slerp(t->rotation(), platform::Quaternion::LookRotation(flat), step));
}

void GameUnit::StopMove() {
  if (GameUnitModel* model = UnitModel()) model->direction = platform::Vector3::zero();
  // Stops horizontal motion only; a unit in the air keeps falling.
  SetVelocity(platform::Vector3::zero());
}

void GameUnit::RefreshPhysics() {
  GameUnitModel* model = UnitModel();
  if (!model) return;
  if (platform::Rigidbody* body = rigidbody.get()) body->SetMass(model->Mass());
  if (platform::Collider* c = collider.get()) {
    // Only a capsule takes the model's radius; a collider of another shape keeps its size but is
    // still enabled.
    if (auto* capsule = dynamic_cast<platform::CapsuleCollider*>(c)) capsule->SetRadius(model->Radius());
    c->SetEnabled(true);
  }
}

void GameUnit::OnGroundEnter() {
  if (GameUnitView* view = UnitView()) view->OnSetDustGroundEffect(true);
}

platform::Vector3 GameUnit::GetPosition(Zindle::Table::UnitPointType type) const {
  GameUnitView* view = UnitView();
  return view ? view->GetOffsetPosition(type) : transform()->position();
}

// --- main states -----------------------------------------------------------------------------

GameUnitState* GameUnit::SetState(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  // The priority test sees the type as requested, before it is mapped to the kind's own class.
  if (!StateFSM || !type || !StateFSM->CanPriority(type)) return nullptr;
  return dynamic_cast<GameUnitState*>(StateFSM->SetNextState(GetMappingState(type), std::move(param)).get());
}

GameUnitState* GameUnit::SetStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!StateFSM || !type || !StateFSM->CanPriority(type)) return nullptr;
  // The forced setter does the mapping and the switch, so the priority test is all that separates
  // the two.
  return SetForceStateImmediately(type, std::move(param));
}

GameUnitState* GameUnit::SetForceStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!StateFSM || !type) return nullptr;
  // Held here: a switch made inside the entry may store this state meanwhile.
  auto state = StateFSM->SetNextStateImmediately(GetMappingState(type), std::move(param));
  // Null can also mean that the machine returned no state, or one that is not a GameUnitState.
  return dynamic_cast<GameUnitState*>(state.get());
}

GameUnitState* GameUnit::GetCurrentState() const {
  return StateFSM ? dynamic_cast<GameUnitState*>(StateFSM->CurrentState().get()) : nullptr;
}

GameUnitAnimationState* GameUnit::PlayCurrentAnimation() {
  GameUnitState* state = GetCurrentState();
  return state ? state->PlayAnimation() : nullptr;
}

// True only when a state is running and another one is already waiting to follow it.
bool GameUnit::IsPreserveNextState() const { return StateFSM && StateFSM->CurrentState() && StateFSM->NextState(); }

// --- animation states ---------------------------------------------------------------------------

GameUnitAnimationState* GameUnit::SetAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  // Animation types are passed on as they are, with neither the priority test nor the mapping that
  // main states get.
  if (!AnimationFSM || !type) return nullptr;
  return dynamic_cast<GameUnitAnimationState*>(AnimationFSM->SetNextStateImmediately(type, std::move(param)).get());
}

GameUnitAnimationState* GameUnit::AddAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AnimationFSM || !type) return nullptr;
  return dynamic_cast<GameUnitAnimationState*>(AnimationFSM->AddNextStateImmediately(type, std::move(param)).get());
}

GameUnitAnimationState* GameUnit::AddSingleAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AnimationFSM || !type) return nullptr;
  return dynamic_cast<GameUnitAnimationState*>(
      AnimationFSM->AddSingleNextStateImmediately(type, std::move(param)).get());
}

bool GameUnit::RollbackAnimation(const Zindle::StateType& type) {
  return AnimationFSM && type && AnimationFSM->Rollback(type, true);
}

GameUnitAnimationState* GameUnit::PlayAbnormalAnimation() {
  auto statuses = UnitEventStatesOf<GameUnitEventAbnormal>(EventFSM.get());
  // The list runs from the last status to the first, so only the latest one is asked. Null tells
  // PlayAnimation to go on with the animation it was asked for.
  if (statuses.empty() || !statuses.front()->IsPlayAbnormalAnimation()) return nullptr;
  return statuses.front()->PlayAbnormalAnimation();
}

// --- hits ----------------------------------------------------------------------------------------

Result GameUnit::OnAffect(platform::Transform* shooter, AffectData& /*affectData*/) {
  GameUnitModel* model = UnitModel();
  // Invincibility refuses hits from others, but an effect whose shooter is this unit's own
  // transform still gets through. That is how a unit can act on itself while invincible.
  if (shooter != transform() && model && model->IsInvincible) return Result::Failure;
  return Result::Success;
}

bool GameUnit::OnAbnormal(const sAffect& affect) {
  const Zindle::Table::TableActionData* action = affect.TableActionData();
  if (!action || action->abnormalKeyList().empty()) return false;
  // One copy of the hit is shared by the parameters of all its statuses, so they do not depend on
  // the caller's object after this call.
  auto hit = std::make_shared<sAffect>(affect);
  bool added = false;
  for (const std::string& key : action->abnormalKeyList()) {
    const Zindle::Table::TableAbnormalData* row = Zindle::Table::TableAccess::GetTableAbnormalData(key);
    if (!row) return false;
    Zindle::EventParamPtr pair = Zindle::CreateEventParam(hit, key);
    std::shared_ptr<GameUnitEventAbnormal> running;
    // A status with the same key that is already running is looked up first, so that the new hit
    // goes to it instead of adding a second one.
    for (const auto& status : UnitEventStatesOf<GameUnitEventAbnormal>(EventFSM.get()))
      if (status->abnormalKey == key) {
        running = status;
        break;
      }
    if (running) {
      AddSingleEvent(running.get(), pair);
      // Passing a hit to a running status does not count as adding one, so a hit that does only
      // this returns false.
      continue;
    }
    switch (row->applyType()) {
      case Zindle::Table::AbnormalApplyType::Status:
        // The event class is found by name: a status type named Booster gives
        // "GameUnitEventAbnormalStatusBooster", the class OnBooster looks for. Renaming a status
        // type or its class breaks the link.
        AddEvent(UnitHooks::FindEvent("GameUnitEventAbnormalStatus" + platform::EnumName(row->statusType())), pair);
        break;
      case Zindle::Table::AbnormalApplyType::Stat:
        AddEvent(UnitHooks::FindEvent("GameUnitEventAbnormalStat"), pair);
        break;
      default: break;
    }
    added = true;
  }
  return added;
}

void GameUnit::OnExit_Abnormal() {
  // Walks a list of its own, from the latest status to the oldest, so a status that leaves the
  // machine when defeated does not disturb the loop.
  for (const auto& status : UnitEventStatesOf<GameUnitEventAbnormal>(EventFSM.get())) status->Defeat();
}

void GameUnit::OnExit_Indicator() {
  // Defeats the running indicators in the same way, without the action that OnControlEnd would
  // request.
  for (const auto& indicator : UnitEventStatesOf<GameUnitEventIndicator>(EventFSM.get())) indicator->Defeat();
}
