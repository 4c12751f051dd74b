#pragma once
// The popup tree's operations. Included only by the two files that
// instantiate the tree (UIState.cpp, BaseState.cpp), where every class of the
// side is complete.
#include <utility>

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/popups/PopupTree.h"

namespace Zindle::detail {

// --- PopupNode -------------------------------------------------------------

template <class Tree>
PopupNode<Tree>::~PopupNode() {
  Detach(PopupFSM);
}

template <class Tree>
void PopupNode<Tree>::Detach(const std::shared_ptr<PopupMachine>& machine) {
  if (!machine) return;
  auto unhook = [](const auto& list) {
    for (const auto& state : list)
      if (auto* popup = dynamic_cast<Sub*>(state.get())) {
        popup->Parent = nullptr;
        popup->PreState = nullptr;
        popup->NextState = nullptr;
      }
  };
  unhook(machine->CurrentStates());
  unhook(machine->StoredStates());
}

template <class Tree>
void PopupNode<Tree>::SetParams(EventParamPtr stateParams) {
  Base::SetParams(std::move(stateParams));
  CurPopup = nullptr;
  Parent = nullptr;
  IsActive = true;
  // Popups of an earlier visit and the store of closed ones go with the old machine.
  auto old = std::exchange(PopupFSM, std::make_shared<PopupMachine>(this->Machine ? this->Machine->Owner() : nullptr));
  Detach(old);
}

template <class Tree>
void PopupNode<Tree>::OnUpdate() {
  Base::OnUpdate();
  if (auto machine = PopupFSM) machine->Update();
}

template <class Tree>
void PopupNode<Tree>::OnLateUpdate() {
  Base::OnLateUpdate();
  if (auto machine = PopupFSM) machine->LateUpdate();
}

template <class Tree>
void PopupNode<Tree>::OnActive() {
  if (Sub* top = CurPopup) {
    top->OnActive();
  } else {
    IsActive = true;
  }
}

template <class Tree>
void PopupNode<Tree>::OnInactive() {
  if (Sub* top = CurPopup) {
    top->OnInactive();
  } else {
    IsActive = false;
  }
}

template <class Tree>
RemoveType PopupNode<Tree>::RemovePopup(bool isActive, bool isForce) {
  return RemovePopup(CurPopup, isActive, isForce);
}

template <class Tree>
RemoveType PopupNode<Tree>::RemoveAllPopup() {
  RemoveType result;
  do {
    result = RemovePopup(true, false);
  } while (result != RemoveType::Nothing && !HasFlag(result, RemoveType::Block));
  return result;
}

template <class Tree>
void PopupNode<Tree>::OnEvent(EventMessage& msg) {
  auto machine = PopupFSM;  // kept: a handler may replace this node's machine
  if (!machine) return;
  // Last opened first; the list is read again at every step because
  // handlers open and close popups while the message goes round.
  for (size_t i = machine->CurrentStates().size(); i-- > 0;) {
    const auto& list = machine->CurrentStates();
    if (i >= list.size()) continue;
    auto state = list[i];
    if (auto* popup = dynamic_cast<Sub*>(state.get())) popup->OnEvent(msg);
  }
}

// --- opening -----------------------------------------------------------------

template <class Tree>
bool PopupNode<Tree>::IsPopupType(const StateType& type) {
  // Asked of a throwaway instance: a StateType only answers for instances.
  std::unique_ptr<IFiniteState> probe(type.Create());
  return dynamic_cast<Sub*>(probe.get()) != nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::OpenUnpushed(const StateType& type, EventParamPtr nextParams) {
  auto machine = PopupFSM;
  if (!machine || !IsPopupType(type)) return nullptr;
  return std::dynamic_pointer_cast<Sub>(machine->SetNextStateImmediately(type, std::move(nextParams)));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::Open(const StateType& type, EventParamPtr nextParams) {
  SubPtr popup = OpenUnpushed(type, std::move(nextParams));
  if (popup) Push(popup.get());
  return popup;
}

template <class Tree>
void PopupNode<Tree>::Push(Sub* popup) {
  Sub* top = CurPopup;
  popup->PreState = top;
  popup->NextState = nullptr;
  if (top) {
    top->SetNextPopup(popup);
    top->OnInactive();
  }
  CurPopup = popup;
  popup->Parent = Self();
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::Share(Sub* popup) const {
  if (!popup || !PopupFSM) return nullptr;
  for (const auto& state : PopupFSM->CurrentStates())
    if (state.get() == popup) return std::dynamic_pointer_cast<Sub>(state);
  return nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::ReopenTop(const StateType& type, EventParamPtr& nextParams) {
  Sub* top = CurPopup;
  if (!top || !type.IsExactTypeOf(top)) return nullptr;
  top->SetOpen(nextParams);
  return Share(top);
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::AddPopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  return Open(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::AddSinglePopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (SubPtr top = ReopenTop(type, nextParams)) return top;
  return Open(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::SetPopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  return SearchAndReopen(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::SetSinglePopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (SubPtr top = ReopenTop(type, nextParams)) return top;
  return SearchAndReopen(type, std::move(nextParams));
}

template <class Tree>
void PopupNode<Tree>::CloseDownTo(Node* owner, Sub* last) {
  bool inStack = false;
  for (Sub* p = owner->CurPopup; p; p = p->PreState)
    if (p == last) {
      inStack = true;
      break;
    }
  if (!inStack) return;
  for (Sub* p = owner->CurPopup; p;) {
    Sub* below = p->PreState;  // read first: closing clears the links
    const bool isLast = p == last;
    p->SelfRemove(false);  // a locked one stays open; the walk goes on below it
    if (isLast) break;
    p = below;
  }
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::ReopenIn(Node* owner, const StateType& type,
                                                           EventParamPtr& nextParams, bool& found) {
  for (Sub* p = owner->CurPopup; p;) {
    Sub* below = p->PreState;
    SubPtr opened = ReopenIn(p, type, nextParams, found);
    if (found) return opened;
    if (type.IsExactTypeOf(p)) {
      found = true;
      CloseDownTo(owner, p);
      return static_cast<PopupNode*>(owner)->Open(type, nextParams);
    }
    p = below;
  }
  return nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::SearchAndReopen(const StateType& type, EventParamPtr nextParams) {
  Node* root = Self();
  while (root->Parent) root = root->Parent;
  if (dynamic_cast<Main*>(root)) {
    for (Sub* r = root->CurPopup; r;) {
      Sub* below = r->PreState;
      bool found = false;
      SubPtr opened = ReopenIn(r, type, nextParams, found);
      if (found) {
        // A nested match: what lies above its branch on the screen goes too.
        if (Sub* above = r->NextState) CloseDownTo(root, above);
        return opened;
      }
      if (type.IsExactTypeOf(r)) {
        CloseDownTo(root, r);
        return static_cast<PopupNode*>(root)->Open(type, std::move(nextParams));
      }
      r = below;
    }
  }
  return Open(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::InsertPopup(int index, const StateType& type,
                                                              EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  SubPtr popup = OpenUnpushed(type, std::move(nextParams));
  if (!popup) return nullptr;
  auto machine = PopupFSM;
  if (index < 0 || !machine->MoveCurrentState(popup.get(), static_cast<size_t>(index))) {
    // Refused: the popup does not stay running outside the stack.
    RemovePopup(popup.get(), false, true);
    return nullptr;
  }
  if (CurPopup) {
    const auto& list = machine->CurrentStates();
    const size_t at = static_cast<size_t>(index);
    if (at > 0)
      if (auto* pre = dynamic_cast<Sub*>(list[at - 1].get())) {
        popup->PreState = pre;
        pre->NextState = popup.get();
      }
    if (at + 1 < list.size())
      if (auto* next = dynamic_cast<Sub*>(list[at + 1].get())) {
        popup->NextState = next;
        next->PreState = popup.get();
      }
  }
  popup->Parent = Self();
  return popup;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::InsertSinglePopup(int index, const StateType& type,
                                                                    EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (SubPtr top = ReopenTop(type, nextParams)) return top;
  return InsertPopup(index, type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseAddPopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(false, false) == RemoveType::Block) return nullptr;
  return AddPopup(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseAddPopup(const StateType& closeType, const StateType& openType,
                                                                EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(closeType, false) == RemoveType::Block) return nullptr;
  return AddPopup(openType, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseInsertPopup(int index, const StateType& type,
                                                                   EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(false, false) == RemoveType::Block) return nullptr;
  return InsertPopup(index, type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseInsertPopup(int index, const StateType& closeType,
                                                                   const StateType& openType,
                                                                   EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(closeType, false) == RemoveType::Block) return nullptr;
  return InsertPopup(index, openType, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseSetPopup(const StateType& type, EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(false, false) == RemoveType::Block) return nullptr;
  return SetPopup(type, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::CloseSetPopup(const StateType& closeType, const StateType& openType,
                                                                EventParamPtr nextParams) {
  if (!IsActive) return nullptr;
  if (RemovePopup(closeType, false) == RemoveType::Block) return nullptr;
  return SetPopup(openType, std::move(nextParams));
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::SetParentPopup(const StateType& type, EventParamPtr nextParams) {
  return RecursiveSetParentPopup(1, type, std::move(nextParams));
}

template <class Tree>
template <class Op>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveParent(int parentCount, Op&& op) {
  Node* current = Self();
  while (current && current->IsActive) {
    if (parentCount > 0 && !current->Parent) return nullptr;
    if (parentCount-- == 0) return op(*static_cast<PopupNode*>(current));
    current = current->Parent;
  }
  return nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveAddParentPopup(int parentCount, const StateType& type,
                                                                          EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.AddPopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveAddParentSinglePopup(int parentCount, const StateType& type,
                                                                                EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.AddSinglePopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveCloseAddParentPopup(int parentCount, const StateType& type,
                                                                               EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.CloseAddPopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveCloseAddParentPopup(int parentCount,
                                                                               const StateType& closeType,
                                                                               const StateType& openType,
                                                                               EventParamPtr nextParams) {
  return RecursiveParent(parentCount,
                         [&](PopupNode& n) { return n.CloseAddPopup(closeType, openType, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveSetParentPopup(int parentCount, const StateType& type,
                                                                          EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.SetPopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveSetParentSinglePopup(int parentCount, const StateType& type,
                                                                                EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.SetSinglePopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveCloseSetParentPopup(int parentCount, const StateType& type,
                                                                               EventParamPtr nextParams) {
  return RecursiveParent(parentCount, [&](PopupNode& n) { return n.CloseSetPopup(type, std::move(nextParams)); });
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::RecursiveCloseSetParentPopup(int parentCount,
                                                                               const StateType& closeType,
                                                                               const StateType& openType,
                                                                               EventParamPtr nextParams) {
  return RecursiveParent(parentCount,
                         [&](PopupNode& n) { return n.CloseSetPopup(closeType, openType, std::move(nextParams)); });
}

// --- closing and queries -------------------------------------------------------

template <class Tree>
RemoveType PopupNode<Tree>::RemovePopup(Sub* popup, bool isActive, bool isForce) {
  if (!popup) return RemoveType::Nothing;
  if (!isForce && popup->IsLockClose()) {
    popup->OnBlockClosePopup();
    return RemoveType::Block;
  }
  Sub* pre = popup->PreState;
  Sub* next = popup->NextState;
  // One call closes at most one popup: the deepest last one of the branch.
  const RemoveType inner = popup->RemovePopup(isActive, false);
  if (inner != RemoveType::Nothing) return inner | RemoveType::Child;

  popup->Parent = nullptr;
  popup->PreState = nullptr;
  popup->NextState = nullptr;
  if (pre) pre->NextState = next;
  if (next) next->PreState = pre;
  if (popup == CurPopup) CurPopup = pre;
  // Its machine keeps it in the store for the next opening of its type.
  if (auto* machine = popup->Machine) machine->SetRemoveStateImmediately(popup);
  if (isActive) {
    if (pre) {
      pre->OnActive();
    } else {
      OnActive();
    }
  }
  return RemoveType::Popup;
}

template <class Tree>
void PopupNode<Tree>::RemoveByType(Node* owner, Sub* popup, const StateType& type, bool isActive, RemoveType& last) {
  if (!popup) return;
  RemoveByType(popup, popup->CurPopup, type, isActive, last);  // its own popups
  RemoveByType(owner, popup->PreState, type, isActive, last);  // those below it
  if (type.IsExactTypeOf(popup)) last = static_cast<PopupNode*>(owner)->RemovePopup(popup, isActive, false);
}

template <class Tree>
RemoveType PopupNode<Tree>::RemovePopup(const StateType& type, bool isActive) {
  RemoveType last = RemoveType::Nothing;
  RemoveByType(Self(), CurPopup, type, isActive, last);
  return last;
}

template <class Tree>
void PopupNode<Tree>::SelfRemove(bool isActive) {
  if (RemoveAllPopup() != RemoveType::Nothing) return;  // a child refused: this one stays
  if (Node* parent = Parent)
    if (auto* self = dynamic_cast<Sub*>(Self())) static_cast<PopupNode*>(parent)->RemovePopup(self, isActive, false);
}

template <class Tree>
bool PopupNode<Tree>::IsCurrentPopupState(const StateType& type) {
  return PopupFSM && PopupFSM->GetCurrState(type) != nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::FindSubPopup(const StateType& type) {
  return PopupFSM ? std::dynamic_pointer_cast<Sub>(PopupFSM->GetCurrState(type)) : nullptr;
}

template <class Tree>
typename PopupNode<Tree>::SubPtr PopupNode<Tree>::FindPopup(const StateType& type) {
  return Parent ? static_cast<PopupNode*>(Parent)->FindSubPopup(type) : nullptr;
}

template <class Tree>
void PopupNode<Tree>::CloseAllPopupForced() {
  // The stack from the top, each popup's own tree before the popup.
  while (Sub* top = CurPopup) {
    static_cast<PopupNode*>(top)->CloseAllPopupForced();
    RemovePopup(top, true, true);
    if (CurPopup == top) break;  // a hook re-opened it; leave it to its machine
  }
  // Popups inserted while there was no stack are not on it.
  auto machine = PopupFSM;
  if (!machine) return;
  while (!machine->CurrentStates().empty()) {
    auto state = machine->CurrentStates().back();
    if (auto* popup = dynamic_cast<Sub*>(state.get())) {
      static_cast<PopupNode*>(popup)->CloseAllPopupForced();
      RemovePopup(popup, false, true);
    }
    if (machine->IsCurrentState(state.get())) machine->SetRemoveStateImmediately(state.get());
  }
}

// --- MainNode --------------------------------------------------------------

template <class Tree>
void MainNode<Tree>::SetParams(EventParamPtr stateParams) {
  Base::SetParams(std::move(stateParams));
  Owner = this->Machine ? this->Machine->Owner() : nullptr;
  IsLockClosePopup = false;
}

template <class Tree>
void MainNode<Tree>::OnExit() {
  Base::OnExit();
  this->CloseAllPopupForced();
}

template <class Tree>
void MainNode<Tree>::OnEvent(EventMessage& msg) {
  Base::OnEvent(msg);  // the popups see it first
  if (msg.Msg == EventName::ClearPopup || msg.Msg == EventName::ClosePopup) {
    bool force = false;
    TryCast(msg.InParams, force);  // only a one-item bool tuple counts
    if (msg.Msg == EventName::ClearPopup) {
      ClearPopup(force);
    } else {
      ClosePopup(force);
    }
  } else if (msg.Msg == EventName::SetLockClosePopup) {
    if (msg.IsInParam(0)) IsLockClosePopup = Cast<bool>(msg.InParams).item1;
  }
}

template <class Tree>
void MainNode<Tree>::ClearPopup(bool isForce) {
  while (auto* top = this->CurPopup) {
    if (!isForce && top->IsLockClose()) return;
    if (HasFlag(this->RemovePopup(true, isForce), RemoveType::Block)) return;
  }
}

template <class Tree>
void MainNode<Tree>::ClosePopup(bool isForce) {
  if (!isForce && IsLockClosePopup) return;
  auto* top = this->CurPopup;
  if (!top) {
    OnNothingPopupToClose();
    return;
  }
  // The top's own popups first (never forced); the top itself when it holds none.
  if (top->RemovePopup(true, false) == RemoveType::Nothing) this->RemovePopup(true, isForce);
}

// --- SubNode ---------------------------------------------------------------

template <class Tree>
void SubNode<Tree>::SetParams(EventParamPtr stateParams) {
  Base::SetParams(std::move(stateParams));
  // A re-opened popup carries no links of an earlier opening.
  PreState = nullptr;
  NextState = nullptr;
  Owner = this->Machine ? this->Machine->Owner() : nullptr;
}

template <class Tree>
void SubNode<Tree>::OnExit() {
  Base::OnExit();
  this->CloseAllPopupForced();
}

template <class Tree>
void SubNode<Tree>::OnActive() {
  if (Sub* top = this->CurPopup) {
    top->OnActive();
  } else {
    this->IsActive = true;
  }
}

template <class Tree>
void SubNode<Tree>::OnInactive() {
  if (Sub* top = this->CurPopup) {
    top->OnInactive();
  } else {
    this->IsActive = false;
  }
}

template <class Tree>
void SubNode<Tree>::Remove() {
  if (this->Machine) this->Machine->SetRemoveState(this, true);
}

template <class Tree>
void SubNode<Tree>::RemoveStateImmediately() {
  if (this->Machine) this->Machine->SetRemoveStateImmediately(this);
}

}  // namespace Zindle::detail
