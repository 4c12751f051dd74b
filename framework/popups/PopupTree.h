#pragma once
// The popup tree of both state trees (screen: UIState, BaseUIState,
// BaseUISubState<>; global: BaseState, BaseMainState, BaseSubState). Each node
// runs its popups in a machine of its own, made anew by SetParams; links are
// plain pointers into those machines, detached when a machine is dropped.
#include <memory>
#include <type_traits>

#include "framework/events/EventMessage.h"
#include "framework/popups/RemoveType.h"
#include "framework/states/FiniteState.h"
#include "framework/states/MultiFiniteStateMachine.h"

namespace platform {
class Transform;
}

namespace Zindle::detail {

// Tree names the side: Owner (the machines' owner type), Node, Main, Sub and
// SendClosePopup() ("ClosePopup" to the side's manager).
template <class Tree>
class PopupNode : public FiniteState<typename Tree::Owner> {
  using Base = FiniteState<typename Tree::Owner>;

 public:
  using OwnerType = typename Tree::Owner;
  using Node = typename Tree::Node;
  using Main = typename Tree::Main;
  using Sub = typename Tree::Sub;
  using SubPtr = std::shared_ptr<Sub>;
  using PopupMachine = MultiFiniteStateMachine<OwnerType>;

  PopupNode() = default;
  ~PopupNode() override;

  Node* Parent = nullptr;                  // whose stack holds this popup; null for screens and sub-states
  Sub* CurPopup = nullptr;                 // the top of this node's own stack
  std::shared_ptr<PopupMachine> PopupFSM;  // runs this node's popups; owner: the tree's owner
  bool IsActive = false;                   // whether this node may open popups

  // Parameters, a new popup machine, no popups, active.
  void SetParams(EventParamPtr stateParams) override;
  // The state's own hook, then its popups.
  void OnUpdate() override;
  void OnLateUpdate() override;
  // A hook for re-opening a popup already on top; stores nothing.
  void SetOpen(EventParamPtr /*nextParams*/) override {}

  // Activity lands on the deepest top of the branch.
  virtual void OnActive();
  virtual void OnInactive();
  // Whether this popup refuses a close that is not forced.
  virtual bool IsLockClose() { return false; }
  // Closes one popup in the branch of the top popup (see RemovePopup(popup, ...)).
  virtual RemoveType RemovePopup(bool isActive, bool isForce);
  // Closes popups from the top until none is left or one refuses.
  virtual RemoveType RemoveAllPopup();
  // Passes the message to the popups, last opened first.
  virtual void OnEvent(EventMessage& msg);

  // --- opening; each gives the popup opened or found, or null -------------
  // Only while active. A type that is not a popup of this tree opens nothing.
  SubPtr AddPopup(const StateType& type, EventParamPtr nextParams);
  SubPtr AddSinglePopup(const StateType& type, EventParamPtr nextParams);
  SubPtr SetPopup(const StateType& type, EventParamPtr nextParams);
  SubPtr SetSinglePopup(const StateType& type, EventParamPtr nextParams);
  // Opens at list position `index` (0 to the number of popups); an index
  // outside that closes the just-opened popup again and gives null.
  SubPtr InsertPopup(int index, const StateType& type, EventParamPtr nextParams);
  SubPtr InsertSinglePopup(int index, const StateType& type, EventParamPtr nextParams);
  SubPtr CloseAddPopup(const StateType& type, EventParamPtr nextParams);
  SubPtr CloseAddPopup(const StateType& closeType, const StateType& openType, EventParamPtr nextParams);
  SubPtr CloseInsertPopup(int index, const StateType& type, EventParamPtr nextParams);
  SubPtr CloseInsertPopup(int index, const StateType& closeType, const StateType& openType, EventParamPtr nextParams);
  SubPtr CloseSetPopup(const StateType& type, EventParamPtr nextParams);
  SubPtr CloseSetPopup(const StateType& closeType, const StateType& openType, EventParamPtr nextParams);
  SubPtr SetParentPopup(const StateType& type, EventParamPtr nextParams);
  // The operation `parentCount` levels up, while every node on the way is
  // active; null when one is not or an ancestor is missing.
  SubPtr RecursiveAddParentPopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveAddParentSinglePopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveCloseAddParentPopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveCloseAddParentPopup(int parentCount, const StateType& closeType, const StateType& openType,
                                      EventParamPtr nextParams);
  SubPtr RecursiveSetParentPopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveSetParentSinglePopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveCloseSetParentPopup(int parentCount, const StateType& type, EventParamPtr nextParams);
  SubPtr RecursiveCloseSetParentPopup(int parentCount, const StateType& closeType, const StateType& openType,
                                      EventParamPtr nextParams);

  // --- closing and queries -------------------------------------------------
  // Closes exactly one popup: the deepest last one of `popup`'s branch, or
  // `popup` itself when it holds none. Nothing for null; Block (its
  // OnBlockClosePopup runs) for a locked one unless forced. Force applies to
  // `popup` only. isActive hands activity to the popup below (or this node).
  RemoveType RemovePopup(Sub* popup, bool isActive, bool isForce);
  // Closes every popup of exactly `type` in this node's tree, bottom first;
  // the result of the last attempt, Nothing when none matched.
  RemoveType RemovePopup(const StateType& type, bool isActive);
  // Closes this popup's own popups, then itself (a locked child keeps it open).
  void SelfRemove(bool isActive);
  bool IsEmptyPopup() const { return CurPopup == nullptr; }
  // A pending or current popup of the type or a subclass, not queued for removal.
  bool IsCurrentPopupState(const StateType& type);
  SubPtr FindSubPopup(const StateType& type);
  // The popup beside this one (found on the parent); null without a parent.
  SubPtr FindPopup(const StateType& type);

  // --- typed forms -----------------------------------------------------------
  template <class T>
  std::shared_ptr<T> AddPopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(AddPopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> AddSinglePopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(AddSinglePopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> SetPopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(SetPopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> SetSinglePopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(SetSinglePopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> InsertPopup(int index, EventParamPtr nextParams = nullptr) {
    return Typed<T>(InsertPopup(index, PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> CloseAddPopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(CloseAddPopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> CloseSetPopup(EventParamPtr nextParams = nullptr) {
    return Typed<T>(CloseSetPopup(PopupType<T>(), std::move(nextParams)));
  }
  template <class T>
  RemoveType RemovePopup(bool isActive) {
    return RemovePopup(StateType::Of<T>(), isActive);
  }
  template <class T>
  bool IsCurrentPopupState() {
    return IsCurrentPopupState(StateType::Of<T>());
  }
  template <class T>
  std::shared_ptr<T> FindSubPopup() {
    return Typed<T>(FindSubPopup(StateType::Of<T>()));
  }
  template <class T>
  std::shared_ptr<T> FindPopup() {
    return Typed<T>(FindPopup(StateType::Of<T>()));
  }
  template <class P>
  std::shared_ptr<P> GetCurrentPopupState() {
    return PopupFSM ? std::dynamic_pointer_cast<P>(PopupFSM->GetCurrState(StateType::Of<P>())) : nullptr;
  }

 protected:
  Node* Self() { return static_cast<Node*>(this); }
  // Exit: every popup of this node's tree is closed with force, so none is
  // left running (with its view and parameters) on a node that is gone.
  void CloseAllPopupForced();

 private:
  template <class T>
  static StateType PopupType() {
    static_assert(std::is_base_of_v<Sub, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a popup is a concrete sub-state of this tree");
    return StateType::Of<T>();
  }
  template <class T>
  static std::shared_ptr<T> Typed(const SubPtr& popup) {
    return std::dynamic_pointer_cast<T>(popup);
  }

  // Whether a popup of the type can be made (a concrete sub-state of this tree).
  static bool IsPopupType(const StateType& type);
  // Makes the popup current at once (SetParams, OnEnter, OnReset) and pushes it.
  SubPtr Open(const StateType& type, EventParamPtr nextParams);
  SubPtr OpenUnpushed(const StateType& type, EventParamPtr nextParams);
  void Push(Sub* popup);
  // The owning handle of a popup of this node's machine.
  SubPtr Share(Sub* popup) const;
  // Top of the stack is exactly `type`: its SetOpen, and it is the answer.
  SubPtr ReopenTop(const StateType& type, EventParamPtr& nextParams);
  SubPtr SearchAndReopen(const StateType& type, EventParamPtr nextParams);
  // Looks for `type` in the stack that `owner` holds (each popup's own stack
  // first); on a match re-opens it on its owner and answers the popup opened.
  SubPtr ReopenIn(Node* owner, const StateType& type, EventParamPtr& nextParams, bool& found);
  // Closes owner's stack from its top down to `last`, topmost first.
  static void CloseDownTo(Node* owner, Sub* last);
  void RemoveByType(Node* owner, Sub* popup, const StateType& type, bool isActive, RemoveType& last);
  template <class Op>
  SubPtr RecursiveParent(int parentCount, Op&& op);
  // Unhooks the popups of a machine that is being dropped.
  static void Detach(const std::shared_ptr<PopupMachine>& machine);
};

// The base of screen states (BaseUIState) and global main states.
template <class Tree>
class MainNode : public Tree::Node {
  using Base = typename Tree::Node;

 public:
  using Base::SetNextState;
  using typename Base::OwnerType;
  using typename Base::StatePtr;

  OwnerType* Owner = nullptr;
  bool IsLockClosePopup = false;  // while true, "ClosePopup" without force does nothing

  void SetParams(EventParamPtr stateParams) override;
  StatePtr SetNextState(const StateType& type, EventParamPtr nextParams) override {
    return Base::SetNextState(type, std::move(nextParams));
  }
  // Leaves with every popup closed (forced).
  void OnExit() override;
  // Popups first, then "ClearPopup", "ClosePopup" and "SetLockClosePopup".
  void OnEvent(EventMessage& msg) override;
  // "ClosePopup" with no popup open (the run screens ask whether to quit).
  virtual void OnNothingPopupToClose() {}

  // Closes top popups while they are unlocked (or forced), stopping at a refusal.
  void ClearPopup(bool isForce);
  // Closes at most one popup: the deepest last one of the top's branch.
  void ClosePopup(bool isForce);
};

// The base of sub-states and popups (BaseUISubState<>, BaseSubState).
template <class Tree>
class SubNode : public Tree::Node {
  using Base = typename Tree::Node;

 public:
  using typename Base::OwnerType;
  using typename Base::Sub;

  Sub* PreState = nullptr;   // the popup below this one in its parent's stack
  Sub* NextState = nullptr;  // the popup above it
  OwnerType* Owner = nullptr;

  void SetParams(EventParamPtr stateParams) override;
  // Leaves with every popup closed (forced).
  void OnExit() override;
  void OnUpdate() override { Base::OnUpdate(); }
  void OnActive() override;
  void OnInactive() override;

  // The transform of the state's view; none in the base.
  virtual platform::Transform* OwnerView() const { return nullptr; }
  // Runs on a popup that refused to close.
  virtual void OnBlockClosePopup() {}
  // Runs on the old top when a popup is pushed over it.
  virtual void SetNextPopup(Sub* popup) { NextState = popup; }

  // On the machine that runs this state only (links stay as they are): at
  // its next update, or inside the call.
  void Remove();
  void RemoveStateImmediately();
};

}  // namespace Zindle::detail
