/*
 * Drives the main machine and then the sub-state machine each frame, forwards sub-state requests
 * to the second, and hands event messages to the states both hold. OnCreate has to run first,
 * since it builds the machines; until then requests do nothing and lookups give null or false. The
 * static sends go through OnEvent of the one instance.
 */
#include "framework/states/GameStateManager.h"

namespace Zindle {

void GameStateManager::OnCreate() {
  MonoSingletonWithCreateDontDestory::OnCreate();
  MainFSM = std::make_unique<SingleFiniteStateMachine<GameStateManager>>(this, false);
  SubFSM = std::make_unique<MultiFiniteStateMachine<GameStateManager>>(this);
}

void GameStateManager::Update() {
  // The main machine goes first, so a sub-state that a main state queues from its OnEnter or
  // OnUpdate is entered in this same frame.
  if (MainFSM) MainFSM->Update();
  if (SubFSM) SubFSM->Update();
}

void GameStateManager::LateUpdate() {
  if (MainFSM) MainFSM->LateUpdate();
  if (SubFSM) SubFSM->LateUpdate();
}

std::shared_ptr<BaseGameState> GameStateManager::GetCurrentState() const {
  return MainFSM ? std::dynamic_pointer_cast<BaseGameState>(MainFSM->CurrentState()) : nullptr;
}

bool GameStateManager::IsState(const StateType& type) const {
  return (MainFSM && MainFSM->IsCurrentState(type)) || (SubFSM && SubFSM->IsCurrentState(type));
}

std::shared_ptr<GameStateManager::SubState> GameStateManager::AddSubState(const StateType& type,
                                                                          EventParamPtr nextParams) {
  if (!SubFSM) return nullptr;
  // A null from the cast does not undo the request: a state of another class stays queued.
  return std::dynamic_pointer_cast<SubState>(SubFSM->SetNextState(type, std::move(nextParams)));
}

std::shared_ptr<GameStateManager::SubState> GameStateManager::AddSubStateImmediately(const StateType& type,
                                                                                     EventParamPtr nextParams) {
  if (!SubFSM) return nullptr;
  return std::dynamic_pointer_cast<SubState>(SubFSM->SetNextStateImmediately(type, std::move(nextParams)));
}

void GameStateManager::RemoveSubState(const StateType& type) {
  if (SubFSM) SubFSM->SetRemoveState(type, true);
}

void GameStateManager::RemoveSubStateImmediately(const StateType& type) {
  if (SubFSM) SubFSM->SetRemoveStateImmediately(type);
}

void GameStateManager::RemoveSubState(SubState* state) {
  if (SubFSM) SubFSM->SetRemoveState(state, true);
}

// Acts on a current sub-state only; one still queued for entry stays queued, whereas
// RemoveSubState would store it unentered.
void GameStateManager::RemoveSubStateImmediately(SubState* state) {
  if (SubFSM) SubFSM->SetRemoveStateImmediately(state);
}

void GameStateManager::OnEvent(EventMessage* msg, bool isAutoRemove) {
  if (msg == nullptr) return;
  // A receiver's error ends the delivery; Deliver has logged it.
  (void)EventMessageManager::Deliver(msg, isAutoRemove, [this](EventMessage& m) {
    if (auto current = GetCurrentState()) current->OnEvent(m);
    if (!SubFSM) return;
    // The live list is read again at every step: states may be added or
    // removed at once by the handlers.
    for (size_t i = 0; i < SubFSM->CurrentStates().size(); ++i) {
      // The copied pointer holds the state through its handler, whatever that does to the list.
      // With two sub-states, if the first adds a third at once, size() becomes 3 and the third
      // gets this message too.
      auto state = SubFSM->CurrentStates()[i];
      if (auto* sub = dynamic_cast<SubState*>(state.get())) sub->OnEvent(m);
    }
  });
}

void GameStateManager::Send(std::string_view msg) {
  if (IsValid()) Instance()->OnEvent(EventMessageManager::CreateMessage(msg, nullptr), true);
}

EventMessage* GameStateManager::SendEventMessageDontRemove(std::string_view msg, EventParamPtr ps) {
  // Tested before a message is made, so a null return leaves nothing to Remove().
  if (!IsValid()) return nullptr;
  EventMessage* message = EventMessageManager::CreateMessage(msg, std::move(ps));
  Instance()->OnEvent(message, false);
  return message;
}

}  // namespace Zindle
