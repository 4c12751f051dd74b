#pragma once
// States of the three managers' trees that write what happens to them into
// the current world's journal ("A.OnEnter", "Screen.ClosePopup"), so a test
// reads the order of hooks and deliveries. Popups can be locked.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/states/BaseGameState.h"
#include "framework/states/BaseGameSubState.h"
#include "framework/states/BaseMainState.h"
#include "framework/states/BaseSubState.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "platform/core/World.h"

namespace mgrtest {

struct Journal {
  std::vector<std::string> lines;
  std::vector<Zindle::EventParamPtr> params;  // the parameters of each journaled event
  // Runs after each entry is written; lets a test act from inside a hook.
  std::function<void(const std::string& entry)> react;
};

inline Journal& J() { return platform::World::Current().Slot<Journal>(); }
inline void Note(const std::string& entry) {
  Journal& j = J();
  j.lines.push_back(entry);
  if (j.react) j.react(entry);
}
// The entries since the last call.
inline std::vector<std::string> Take() { return std::exchange(J().lines, {}); }

using Lines = std::vector<std::string>;

// Hooks and events of any state class Base, under the name Name().
template <class Base>
class Probe : public Base {
 public:
  virtual std::string Name() const = 0;
  void OnEnter() override {
    Base::OnEnter();
    Note(Name() + ".OnEnter");
  }
  void OnExit() override {
    Base::OnExit();
    Note(Name() + ".OnExit");
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    J().params.push_back(msg.InParams);
    Note(Name() + "." + msg.Msg);
    Base::OnEvent(msg);
  }
};

// --- game tree ---------------------------------------------------------------
struct GameMain : Probe<Zindle::BaseGameState> {
  std::string Name() const override { return "GameMain"; }
};
struct GameMainChild : GameMain {
  std::string Name() const override { return "GameMainChild"; }
};
struct GameOther : Probe<Zindle::BaseGameState> {
  std::string Name() const override { return "GameOther"; }
};
// A main game state that is not a BaseGameState.
struct PlainGameState : Zindle::FiniteState<Zindle::GameStateManager> {};
struct GameSubA : Probe<Zindle::BaseGameSubState<>> {
  std::string Name() const override { return "GameSubA"; }
};
struct GameSubAChild : GameSubA {
  std::string Name() const override { return "GameSubAChild"; }
};
struct GameSubB : Probe<Zindle::BaseGameSubState<>> {
  std::string Name() const override { return "GameSubB"; }
};

// --- popups of either side -----------------------------------------------------
// A popup journals an event after its own popups had it, so the journal
// shows the walk's order.
template <class Base>
class PopupProbe : public Base {
 public:
  bool locked = false;

  virtual std::string Name() const = 0;
  bool IsLockClose() override { return locked; }
  void OnEnter() override {
    Base::OnEnter();
    Note(Name() + ".OnEnter");
  }
  void OnExit() override {
    Base::OnExit();
    Note(Name() + ".OnExit");
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    Base::OnEvent(msg);  // its own popups first
    Note(Name() + "." + msg.Msg);
  }
  void OnBlockClosePopup() override { Note(Name() + ".OnBlockClosePopup"); }
  void SetOpen(Zindle::EventParamPtr p) override {
    Base::SetOpen(p);
    Note(Name() + ".SetOpen");
  }
};

template <class Base>
class ScreenProbe : public Base {
 public:
  virtual std::string Name() const = 0;
  void OnEnter() override {
    Base::OnEnter();
    Note(Name() + ".OnEnter");
  }
  void OnExit() override {
    Base::OnExit();
    Note(Name() + ".OnExit");
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    Base::OnEvent(msg);  // popups first, then the control messages
    J().params.push_back(msg.InParams);
    Note(Name() + "." + msg.Msg);
  }
  void OnNothingPopupToClose() override { Note(Name() + ".OnNothingPopupToClose"); }
};

// --- screen tree -------------------------------------------------------------
struct Screen : ScreenProbe<Zindle::BaseUIState> {
  std::string Name() const override { return "Screen"; }
};
struct OtherScreen : ScreenProbe<Zindle::BaseUIState> {
  std::string Name() const override { return "OtherScreen"; }
};
struct PopA : PopupProbe<Zindle::BaseUISubState<>> {
  std::string Name() const override { return "A"; }
};
struct PopB : PopupProbe<Zindle::BaseUISubState<>> {
  std::string Name() const override { return "B"; }
};
struct PopC : PopupProbe<Zindle::BaseUISubState<>> {
  std::string Name() const override { return "C"; }
};
struct PopD : PopupProbe<Zindle::BaseUISubState<>> {
  std::string Name() const override { return "D"; }
};
struct Panel : PopupProbe<Zindle::BaseUISubState<>> {
  std::string Name() const override { return "Panel"; }
};

// --- global tree -----------------------------------------------------------------
struct GlobalMain : ScreenProbe<Zindle::BaseMainState> {
  std::string Name() const override { return "GlobalMain"; }
};
struct GlobalPop : PopupProbe<Zindle::BaseSubState> {
  std::string Name() const override { return "GlobalPop"; }
};
struct GlobalSub : PopupProbe<Zindle::BaseSubState> {
  std::string Name() const override { return "GlobalSub"; }
};

}  // namespace mgrtest
