/*
 * Passes events and remote calls to an actor and runs its event states. Entering sets up the
 * model, then the view, then the state machine; the update methods forward to that machine and do
 * nothing without it. A local event goes to the actor first and then to its states, while a remote
 * call is matched by name in OnRPC and sent through the network view. Adding, finding and removing
 * states all go through the same machine.
 */
#include "racers/actor/GameActor.h"

#include <vector>

#include "framework/events/IEventParamExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "racers/actor/AffectData.h"

// --- GameActorEventState -------------------------------------------------------

void GameActorEventState::Init(Machine_t* machine) {
  FiniteState<GameActor>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
}

// Setting parameters restarts the timer, so a state given new ones counts from 0 again.
void GameActorEventState::SetParams(Zindle::EventParamPtr stateParams) {
  FiniteState<GameActor>::SetParams(std::move(stateParams));
  elapsedTime = 0;
}

// Unscaled time is used, so slowing or pausing the game's time scale does not stretch the timer.
void GameActorEventState::OnUpdate() {
  FiniteState<GameActor>::OnUpdate();
  elapsedTime += platform::Time::unscaledDeltaTime();
}

void GameActorEventState::Remove() {
  if (Machine) Machine->SetRemoveState(this, true);
}

void GameActorEventState::RemoveStateImmediately() {
  if (Machine) Machine->SetRemoveStateImmediately(this);
}

// --- GameActorModel --------------------------------------------------------------

int GameActorModel::ActorNum() const {
  // Without data the number is 0, which makes ActorIndex -1.
  UserData::ActorData* data = ActorData();
  return data ? data->actorNum : 0;
}

// --- GameActor -------------------------------------------------------------------

int GameActor::viewID() const {
  platform::room::NetworkView* view = networkView();
  return view ? view->viewID() : 0;
}

platform::room::NetworkView* GameActor::networkView() const {
  // Components only join at the end of the list, so a live cached view is
  // still the first one.
  if (platform::room::NetworkView* view = networkView_.get()) return view;
  platform::GameObject* object = gameObject();
  platform::room::NetworkView* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  // A failed lookup stores null, so the next call searches again and finds a view added later.
  networkView_.Reset(view);
  return view;
}

// The view is handed the model, so the model is filled first. The machine comes last, so states
// added to it find both already entered.
void GameActor::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  if (GameActorModel* model = ActorModel()) model->OnEnter(data);
  if (GameActorView* view = ActorView()) view->OnEnter(ActorModel());
  OnEnterFSM();
}

void GameActor::OnExit() {
  if (GameActorModel* model = ActorModel()) model->OnExit();
  if (GameActorView* view = ActorView()) view->OnExit();
  OnExitFSM();
}

void GameActor::OnEnterFSM() { EventFSM = std::make_unique<EventMachine>(this); }

// The machine is cleared while EventFSM still points to it, so states can reach it through the
// actor as they end. After the reset, event operations find no machine.
void GameActor::OnExitFSM() {
  ClearFSM();
  EventFSM.reset();
}

void GameActor::ClearFSM() {
  if (EventFSM) EventFSM->Clear();
}

void GameActor::UpdateFSM() {
  if (EventFSM) EventFSM->Update();
}

void GameActor::LateUpdateFSM() {
  if (EventFSM) EventFSM->LateUpdate();
}

void GameActor::FixedUpdateFSM() {
  if (EventFSM) EventFSM->FixedUpdate();
}

// The actor's own handler runs before the machine is checked, so a machine it removes is not used.
// With autoRemove the message is given back at the end and must not be used by the caller
// afterwards.
void GameActor::Send(Zindle::EventMessage* msg, bool autoRemove) {
  if (msg == nullptr) return;
  OnEvent(*msg);
  if (EventFSM) {
    // A snapshot: a state may add or remove states while it handles the event.
    std::vector<EventMachine::StatePtr> states = EventFSM->CurrentStates();
    // Testing before the decrement lets an unsigned index run down to 0: three states are visited
    // as 2, 1, 0, and an empty list is skipped. The copied pointers keep each state alive until
    // the loop ends, even if a handler removes it.
    for (size_t i = states.size(); i-- > 0;)
      if (auto* state = dynamic_cast<GameActorEventState*>(states[i].get())) state->OnEvent(*msg);
  }
  if (autoRemove) msg->Remove();
}

void GameActor::Send(std::string_view name) { Send(Zindle::EventMessageManager::CreateMessage(name), true); }

void GameActor::SendRPC(Zindle::EventMessage* msg) {
  // The message is given back whether or not OnRPC sent anything; its result is not passed on.
  if (msg == nullptr) return;
  OnRPC(*msg);
  msg->Remove();
}

void GameActor::SendRPC(std::string_view name) { SendRPC(Zindle::EventMessageManager::CreateMessage(name)); }

bool GameActor::OnRPC(Zindle::EventMessage& msg) {
  platform::room::NetworkView* view = networkView();
  if (!view) return false;
  if (msg.Msg == "R3") {
    std::shared_ptr<AffectData> affect;
    if (!Zindle::TryCast(msg.InParams, affect) || !affect) return false;
    // The hit is turned into JSON at the moment of sending, so later changes to the AffectData do
    // not reach the receivers.
    return view->RPC(&GameActor::R3, sAffect(*affect).ToJson());
  }
  if (msg.Msg == "R5") {
    platform::Transform* t = nullptr;
    if (!Zindle::TryCast(msg.InParams, t) || t == nullptr) return false;
    return view->RPC(&GameActor::R5, t->position(), t->rotation());
  }
  return false;
}

// The base ignores the hit; a subclass overrides this to act on it.
void GameActor::R3(const std::string& /*json*/, const platform::room::NetworkMessageInfo& /*info*/) {}

void GameActor::R5(const platform::Vector3& position, const platform::Quaternion& rotation,
                   const platform::room::NetworkMessageInfo& /*info*/) {
  transform()->SetPositionAndRotation(position, rotation);
}

// --- event states ------------------------------------------------------------------

GameActor::EventStatePtr GameActor::AddEvent(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!EventFSM || !type) return nullptr;
  return std::dynamic_pointer_cast<GameActorEventState>(EventFSM->SetNextState(type, std::move(param)));
}

// A state found for the type is reopened with the new parameters, so no second one is added beside
// it.
GameActor::EventStatePtr GameActor::AddSingleEvent(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!EventFSM || !type) return nullptr;
  if (auto running = std::dynamic_pointer_cast<GameActorEventState>(EventFSM->GetCurrState(type))) {
    running->SetOpen(std::move(param));
    return running;
  }
  return AddEvent(type, std::move(param));
}

// A state that is no longer current is returned unchanged, so a non-null result does not mean it
// was reopened.
GameActorEventState* GameActor::AddSingleEvent(GameActorEventState* state, Zindle::EventParamPtr param) {
  if (EventFSM && state && EventFSM->IsCurrentState(state)) state->SetOpen(std::move(param));
  return state;
}

bool GameActor::IsContainEvent(const Zindle::StateType& type) const {
  return EventFSM && EventFSM->IsCurrentState(type);
}

GameActor::EventStatePtr GameActor::GetCurrentEvent(const Zindle::StateType& type) const {
  if (!EventFSM) return nullptr;
  return std::dynamic_pointer_cast<GameActorEventState>(EventFSM->GetCurrState(type));
}

void GameActor::RemoveEvent(GameActorEventState* state, bool isWarnning) {
  if (EventFSM) EventFSM->SetRemoveState(state, isWarnning);
}

void GameActor::RemoveEvent(const Zindle::StateType& type, bool isWarnning) {
  if (EventFSM) EventFSM->SetRemoveState(type, isWarnning);
}

void GameActor::RemoveEventImmediately(GameActorEventState* state) {
  if (EventFSM) EventFSM->SetRemoveStateImmediately(state);
}

void GameActor::RemoveEventImmediately(const Zindle::StateType& type) {
  if (EventFSM) EventFSM->SetRemoveStateImmediately(type);
}

// Works on a copy of the list, since removal may change the machine's own. States that are not
// actions fail the cast and are skipped, as are actions whose CanClear is false. OnForceRemove is
// called before removal is requested.
void GameActor::ClearEvent() {
  if (!EventFSM) return;
  std::vector<EventMachine::StatePtr> states = EventFSM->CurrentStates();
  for (size_t i = states.size(); i-- > 0;) {
    auto* action = dynamic_cast<GameActorEventAction*>(states[i].get());
    if (!action || !action->CanClear()) continue;
    action->OnForceRemove();
    EventFSM->SetRemoveState(action, true);
  }
}
