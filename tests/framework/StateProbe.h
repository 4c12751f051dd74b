#pragma once
// Test states that write every hook they get into their owner's journal
// ("X.OnEnter"), and let a test react to a hook (request or remove states
// from inside it).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/FiniteState.h"

namespace fsmtest {

class Probe;

struct Owner {
  std::vector<std::string> journal;
  std::function<void(const std::string& entry, Probe& state)> react;

  // The journal entries since the last call.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

class Probe : public Zindle::FiniteState<Owner> {
 public:
  virtual std::string Name() const = 0;

  void SetParams(Zindle::EventParamPtr p) override {
    FiniteState::SetParams(std::move(p));
    Note("SetParams");
  }
  void OnEnter() override { Note("OnEnter"); }
  void OnExit() override {
    FiniteState::OnExit();
    Note("OnExit");
  }
  void OnReset() override {
    FiniteState::OnReset();
    Note("OnReset");
  }
  void OnUpdate() override { Note("OnUpdate"); }
  void OnLateUpdate() override { Note("OnLateUpdate"); }
  void OnFixedUpdate() override { Note("OnFixedUpdate"); }
  void OnDrawGizmos() override { Note("OnDrawGizmos"); }
  void OnGUI() override { Note("OnGUI"); }

  // The int item of a one-int parameter tuple, -1 without one.
  int Param() const {
    int value = -1;
    return Zindle::TryCast(StateParams, value) ? value : -1;
  }

 private:
  void Note(const char* hook) {
    Owner* owner = Machine->Owner();
    std::string entry = Name() + "." + hook;
    owner->journal.push_back(entry);
    if (owner->react) owner->react(entry, *this);
  }
};

struct X : Probe {
  std::string Name() const override { return "X"; }
};
struct XChild : X {
  std::string Name() const override { return "XChild"; }
};
struct Y : Probe {
  std::string Name() const override { return "Y"; }
};
struct Z : Probe {
  std::string Name() const override { return "Z"; }
};

inline Zindle::EventParamPtr P(int value) { return Zindle::CreateEventParam(value); }

using Log = std::vector<std::string>;

}  // namespace fsmtest
