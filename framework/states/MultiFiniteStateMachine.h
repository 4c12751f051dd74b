#pragma once
// MultiFiniteStateMachine<TOwner>: any number of states side by side. Plain
// requests are queued for the next Update() (all removals, then all
// additions); "Immediately" forms act inside the call. Passes and Clear() walk
// a snapshot; left states are stored and re-used by exact type.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/states/FiniteStateMachine.h"

namespace Zindle {

template <class TOwner>
class MultiFiniteStateMachine : public FiniteStateMachine<TOwner> {
  using Base = FiniteStateMachine<TOwner>;

 public:
  using Base::GetCurrState;
  using Base::IsCurrentState;
  using Base::IsNextState;
  using Base::SetNextState;
  using Base::SetNextStateImmediately;
  using Base::SetNextStateImmediatelyWithoutOnEnter;
  using Base::SetRemoveState;
  using typename Base::State;
  using typename Base::StatePtr;

  explicit MultiFiniteStateMachine(TOwner* owner) : Base(owner) {}

  const std::vector<StatePtr>& CurrentStates() const { return currentStates_; }  // in entry order
  const std::vector<StatePtr>& NextStates() const { return nextStates_; }        // queued additions
  const std::vector<StatePtr>& RemoveStates() const { return removeStates_; }    // queued removals
  const std::vector<StatePtr>& StoredStates() const { return storedStates_; }

  // The first stored instance of exactly the type (taken out), else a new one.
  virtual StatePtr GetState(const StateType& type) {
    for (auto it = storedStates_.begin(); it != storedStates_.end(); ++it)
      if (type.IsExactTypeOf(it->get())) {
        StatePtr state = *it;
        storedStates_.erase(it);
        return state;
      }
    return this->CreateState(type);
  }

  // Queued for the next Update; no test for one of that type being there already.
  StatePtr SetNextState(const StateType& type, EventParamPtr nextParams) override {
    StatePtr state = GetState(type);
    state->SetParams(std::move(nextParams));
    nextStates_.push_back(state);
    return state;
  }
  StatePtr SetNextStateImmediately(const StateType& type, EventParamPtr nextParams) override {
    StatePtr state = GetState(type);
    state->SetParams(std::move(nextParams));
    AddStateImmediately(state);
    return state;
  }
  StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams) override {
    StatePtr state = GetState(type);
    state->IsOnEnter = false;
    state->SetParams(std::move(nextParams));
    AddStateImmediately(state);
    return state;
  }

  // A queued addition goes straight to the store without any hook; a current
  // state (or one being added in this Update) is queued for removal once;
  // anything else is ignored.
  void SetRemoveState(State* state, bool /*isWarnning*/) override {
    if (state == nullptr) return;
    if (auto it = Find(nextStates_, state); it != nextStates_.end()) {
      storedStates_.push_back(*it);
      nextStates_.erase(it);
      return;
    }
    if (Contains(removeStates_, state)) return;
    auto live = Find(currentStates_, state);
    if (live != currentStates_.end()) {
      removeStates_.push_back(*live);
    } else if (entering_) {
      if (auto in = Find(*entering_, state); in != entering_->end()) removeStates_.push_back(*in);
    }
  }
  // Every current state of exactly the type is queued for removal (first to
  // last), then every queued addition of it is stored (last to first).
  void SetRemoveState(const StateType& type, bool isWarnning) override {
    for (size_t i = 0; i < currentStates_.size(); ++i)
      if (type.IsExactTypeOf(currentStates_[i].get())) SetRemoveState(currentStates_[i].get(), isWarnning);
    DropQueuedAdditions(type);
  }
  // Removes a current state at once: out of the list, OnExit, stored. A state
  // that is not current is left alone and a queued removal of it is dropped,
  // so no state is exited or stored twice.
  void SetRemoveStateImmediately(State* state) override {
    auto it = Find(currentStates_, state);
    if (it == currentStates_.end()) return;
    StatePtr leaving = *it;
    currentStates_.erase(it);
    if (auto queued = Find(removeStates_, state); queued != removeStates_.end()) removeStates_.erase(queued);
    leaving->OnExit();
    storedStates_.push_back(leaving);
  }
  // Every current state of exactly the type at once, last to first; then every
  // queued addition of it is stored (last to first).
  virtual void SetRemoveStateImmediately(const StateType& type) {
    std::vector<StatePtr> leaving;
    for (size_t i = currentStates_.size(); i-- > 0;)
      if (type.IsExactTypeOf(currentStates_[i].get())) leaving.push_back(currentStates_[i]);
    for (auto& state : leaving) SetRemoveStateImmediately(state.get());
    DropQueuedAdditions(type);
  }

  // Moves a current state to position `index` of CurrentStates (the popup
  // stack inserts below its top this way); false, nothing moved, when the
  // state is not current or the index lies outside the list.
  bool MoveCurrentState(const State* state, size_t index) {
    auto it = Find(currentStates_, state);
    if (it == currentStates_.end() || index >= currentStates_.size()) return false;
    StatePtr moving = *it;
    currentStates_.erase(it);
    currentStates_.insert(currentStates_.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
    return true;
  }

  // The first queued addition of the type or a subclass, else the first such
  // current state; null when that one is queued for removal.
  StatePtr GetCurrState(const StateType& type) override {
    StatePtr found;
    for (auto& s : nextStates_)
      if (type.IsSameOrSubclassOf(s.get())) {
        found = s;
        break;
      }
    if (!found)
      for (auto& s : currentStates_)
        if (type.IsSameOrSubclassOf(s.get())) {
          found = s;
          break;
        }
    if (found && Contains(removeStates_, found.get())) return nullptr;
    return found;
  }
  // Exact type.
  bool IsCurrentState(const StateType& type) const override {
    return std::any_of(currentStates_.begin(), currentStates_.end(),
                       [&](const StatePtr& s) { return type.IsExactTypeOf(s.get()); });
  }
  bool IsCurrentState(const State* state) const { return Contains(currentStates_, state); }
  bool IsNextState(const StateType& type) const override {
    return std::any_of(nextStates_.begin(), nextStates_.end(),
                       [&](const StatePtr& s) { return type.IsExactTypeOf(s.get()); });
  }

  // Queued removals, then queued additions, then OnUpdate of each current state.
  void Update() override {
    if (!removeStates_.empty()) ApplyRemovals();
    if (!nextStates_.empty()) ApplyAdditions();
    Pass(&State::OnUpdate);
  }
  void LateUpdate() override { Pass(&State::OnLateUpdate); }
  void FixedUpdate() override { Pass(&State::OnFixedUpdate); }
  void DrawGizmos() override { Pass(&State::OnDrawGizmos); }
  void GUI() override { Pass(&State::OnGUI); }

  // Every current state exits and is stored; queued additions are stored
  // without any hook; queued removals are dropped.
  void Clear() override {
    // Taken out first: a hook that removes or clears meanwhile finds nothing to exit twice.
    std::vector<StatePtr> leaving;
    leaving.swap(currentStates_);
    for (auto& s : leaving) s->OnExit();
    for (auto& s : leaving) storedStates_.push_back(s);
    for (auto& s : nextStates_) storedStates_.push_back(s);
    nextStates_.clear();
    removeStates_.clear();
  }

  // --- typed forms -----------------------------------------------------------
  template <class T>
  std::shared_ptr<T> GetState() {
    return std::dynamic_pointer_cast<T>(GetState(Base::template RequestTypeOf<T>()));
  }
  template <class T>
  void SetRemoveStateImmediately() {
    SetRemoveStateImmediately(Base::template TypeOf<T>());
  }

 private:
  using List = std::vector<StatePtr>;

  static typename List::iterator Find(List& list, const State* state) {
    return std::find_if(list.begin(), list.end(), [state](const StatePtr& s) { return s.get() == state; });
  }
  static bool Contains(const List& list, const State* state) {
    return std::any_of(list.begin(), list.end(), [state](const StatePtr& s) { return s.get() == state; });
  }

  void DropQueuedAdditions(const StateType& type) {
    for (size_t i = nextStates_.size(); i-- > 0;)
      if (type.IsExactTypeOf(nextStates_[i].get())) {
        storedStates_.push_back(nextStates_[i]);
        nextStates_.erase(nextStates_.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }

  void AddStateImmediately(const StatePtr& state) {
    if (Contains(storedStates_, state.get())) return;
    if (Contains(removeStates_, state.get())) return;
    currentStates_.push_back(state);
    if (state->IsOnEnter) state->OnEnter();
    state->OnReset();
  }

  // The working lists keep their capacity between frames; a pass started by a
  // hook of another pass works on a list of its own.
  static List Borrow(List& spare) {
    List list;
    list.swap(spare);
    list.clear();
    return list;
  }
  static void GiveBack(List& spare, List&& list) {
    list.clear();
    if (list.capacity() > spare.capacity()) spare.swap(list);
  }

  void ApplyRemovals() {
    List batch = Borrow(removeTempStates_);
    for (auto& s : removeStates_)
      if (auto it = Find(currentStates_, s.get()); it != currentStates_.end()) {
        currentStates_.erase(it);
        batch.push_back(s);
      }
    removeStates_.clear();
    // Removals queued during these hooks wait for the next Update.
    for (auto& s : batch) s->OnExit();
    for (auto& s : batch) storedStates_.push_back(s);
    GiveBack(removeTempStates_, std::move(batch));
  }

  void ApplyAdditions() {
    List batch = Borrow(nextTempStates_);
    batch.swap(nextStates_);
    struct EnteringScope {
      EnteringScope(List*& slot, List* batch) : slot(slot), outer(std::exchange(slot, batch)) {}
      ~EnteringScope() { slot = outer; }  // also when a hook raises
      List*& slot;
      List* outer;
    };
    {
      EnteringScope scope(entering_, &batch);
      // Additions queued during these hooks wait for the next Update.
      for (auto& s : batch) {
        currentStates_.push_back(s);
        if (s->IsOnEnter) s->OnEnter();
        s->OnReset();
      }
    }
    GiveBack(nextTempStates_, std::move(batch));
  }

  void Pass(void (State::*hook)()) {
    if (currentStates_.empty()) return;
    List snapshot = Borrow(currentTempStates_);
    snapshot.assign(currentStates_.begin(), currentStates_.end());
    for (auto& s : snapshot) ((*s).*hook)();
    GiveBack(currentTempStates_, std::move(snapshot));
  }

  List currentStates_;
  List currentTempStates_;
  List nextStates_;
  List nextTempStates_;
  List removeStates_;
  List removeTempStates_;
  List storedStates_;
  List* entering_ = nullptr;  // the additions being entered by Update, if any
};

}  // namespace Zindle
