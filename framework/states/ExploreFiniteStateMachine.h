#pragma once
// ExploreFiniteStateMachine<TOwner>: one current state plus an ordered history
// of the states entered with their parameters: "Set" requests start it anew,
// "Add" extend it, "AddSingle" first drop that type's record; Rollback(type)
// drops its record and returns to the last one left. Switching as the single machine.
#include <memory>
#include <vector>

#include "framework/states/OneStateFiniteStateMachine.h"

namespace Zindle {

// Switching, passes and the exit-once rule are the shared one-state machine's.
template <class TOwner>
class ExploreFiniteStateMachine : public OneStateFiniteStateMachine<TOwner> {
  using Base = OneStateFiniteStateMachine<TOwner>;

 public:
  using Base::IsPreState;
  using Base::SetNextState;
  using Base::SetNextStateImmediately;
  using Base::SetNextStateImmediatelyWithoutOnEnter;
  using typename Base::State;
  using typename Base::StatePtr;

  explicit ExploreFiniteStateMachine(TOwner* owner) : Base(owner) {}

  // Oldest first; the last record normally describes the current state.
  const std::vector<ChangeStateInfo>& StateInfoList() const { return stateInfoList_; }
  bool IsRunPush() const { return isRunPush_; }

  // --- "Set": a new history ----------------------------------------------------
  StatePtr SetNextState(const StateType& type, EventParamPtr nextParams) override {
    stateInfoList_.clear();
    return Request(type, std::move(nextParams), Switch::Deferred);
  }
  StatePtr SetNextStateImmediately(const StateType& type, EventParamPtr nextParams) override {
    stateInfoList_.clear();
    return Request(type, std::move(nextParams), Switch::Now);
  }
  StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams) override {
    stateInfoList_.clear();
    return Request(type, std::move(nextParams), Switch::NowWithoutOnEnter);
  }

  // --- "Add": the history grows --------------------------------------------------
  StatePtr AddNextState(const StateType& type, EventParamPtr nextParams) {
    return Request(type, std::move(nextParams), Switch::Deferred);
  }
  StatePtr AddNextStateImmediately(const StateType& type, EventParamPtr nextParams) {
    return Request(type, std::move(nextParams), Switch::Now);
  }
  StatePtr AddNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams) {
    return Request(type, std::move(nextParams), Switch::NowWithoutOnEnter);
  }

  // --- "AddSingle": the earlier record of that exact type goes first -------------
  StatePtr AddSingleNextState(const StateType& type, EventParamPtr nextParams) {
    RemoveFirstRecord(type);
    return Request(type, std::move(nextParams), Switch::Deferred);
  }
  StatePtr AddSingleNextStateImmediately(const StateType& type, EventParamPtr nextParams) {
    RemoveFirstRecord(type);
    return Request(type, std::move(nextParams), Switch::Now);
  }

  // Drops the first record of exactly `type` and requests the state of the
  // last remaining record with its parameters (at once when immediately),
  // without recording. False when the history is or becomes empty.
  bool Rollback(const StateType& type, bool immediately) {
    if (stateInfoList_.empty()) return false;
    RemoveFirstRecord(type);
    if (stateInfoList_.empty()) return false;
    ChangeStateInfo info = stateInfoList_.back();
    isRunPush_ = false;
    SetNextStateParams(info.StateType, info.StateParams);
    if (immediately) ChangeState();
    return true;
  }
  bool Rollback(const StateType& type) { return Rollback(type, false); }
  bool RollbackImmediately(const StateType& type) { return Rollback(type, true); }

  // The first record of exactly the type; null when none.
  const ChangeStateInfo* FindStateInfo(const StateType& type) const {
    for (const auto& info : stateInfoList_)
      if (info.StateType == type) return &info;
    return nullptr;
  }

  bool IsPreState(const StateType& type) const override {
    return !stateInfoList_.empty() && stateInfoList_.back().StateType == type;
  }
  StateType GetPrevState() const { return stateInfoList_.empty() ? StateType() : stateInfoList_.back().StateType; }

  // --- typed forms -----------------------------------------------------------
  template <class T>
  std::shared_ptr<T> AddNextState(EventParamPtr p = nullptr) {
    return std::dynamic_pointer_cast<T>(AddNextState(Base::template RequestTypeOf<T>(), std::move(p)));
  }
  template <class T>
  std::shared_ptr<T> AddNextStateImmediately(EventParamPtr p = nullptr) {
    return std::dynamic_pointer_cast<T>(AddNextStateImmediately(Base::template RequestTypeOf<T>(), std::move(p)));
  }
  template <class T>
  std::shared_ptr<T> AddNextStateImmediatelyWithoutOnEnter(EventParamPtr p = nullptr) {
    return std::dynamic_pointer_cast<T>(
        AddNextStateImmediatelyWithoutOnEnter(Base::template RequestTypeOf<T>(), std::move(p)));
  }
  template <class T>
  std::shared_ptr<T> AddSingleNextState(EventParamPtr p = nullptr) {
    return std::dynamic_pointer_cast<T>(AddSingleNextState(Base::template RequestTypeOf<T>(), std::move(p)));
  }
  template <class T>
  std::shared_ptr<T> AddSingleNextStateImmediately(EventParamPtr p = nullptr) {
    return std::dynamic_pointer_cast<T>(AddSingleNextStateImmediately(Base::template RequestTypeOf<T>(), std::move(p)));
  }
  template <class T>
  bool Rollback(bool immediately = false) {
    return Rollback(Base::template TypeOf<T>(), immediately);
  }
  template <class T>
  bool RollbackImmediately() {
    return Rollback(Base::template TypeOf<T>(), true);
  }
  template <class T>
  const ChangeStateInfo* FindStateInfo() const {
    return FindStateInfo(Base::template TypeOf<T>());
  }

 protected:
  void RecordEntering(const State& entered) override {
    if (isRunPush_) stateInfoList_.emplace_back(entered.GetStateType(), entered.StateParams);
  }
  void SwitchDone() override { isRunPush_ = false; }

 private:
  enum class Switch { Deferred, Now, NowWithoutOnEnter };

  StatePtr Request(const StateType& type, EventParamPtr nextParams, Switch when) {
    isRunPush_ = true;
    StatePtr state = SetNextStateParams(type, std::move(nextParams), when != Switch::NowWithoutOnEnter);
    if (when != Switch::Deferred) ChangeState();
    return state;
  }

  void RemoveFirstRecord(const StateType& type) {
    for (auto it = stateInfoList_.begin(); it != stateInfoList_.end(); ++it)
      if (it->StateType == type) {
        stateInfoList_.erase(it);
        return;
      }
  }

  using Base::ChangeState;
  using Base::SetNextStateParams;

  std::vector<ChangeStateInfo> stateInfoList_;
  bool isRunPush_ = false;
};

}  // namespace Zindle
