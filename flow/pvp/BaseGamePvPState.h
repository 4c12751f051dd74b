#pragma once
// BaseGamePvPState: the race's main game states (ready and run). Both leave
// the race on "OnDungeonLeave" (to the lobby) and "OnTitleScene" (to the
// title): units cleared, the team dropped, the room left, then the screen
// transition, under whose cover the popups are cleared and the exit's switch
// runs. The switches to the lobby and title ready states belong to the
// start-up flow, which fills RaceExits; unset, the race only leaves.
#include <functional>

#include "framework/singletons/Singleton.h"
#include "framework/states/BaseGameState.h"

// The race's ways out, per world.
struct RaceExits : Zindle::Singleton<RaceExits> {
  std::function<void()> toLobby;  // the immediate switch to the lobby ready state
  std::function<void()> toTitle;  // the same to the title ready state (parameter true)
  // Whether the next ready state's scene loader is still there; the
  // transition opens 1 s after it is gone. Unset: not loading.
  std::function<bool()> isLoading;
};

class BaseGamePvPState : public Zindle::BaseGameState {
 public:
  static constexpr float kFadeInDelay = 1.0f;

  virtual void SetLoading(float /*ratio*/) {}
  void OnEvent(Zindle::EventMessage& msg) override;

 protected:
  void OnDungeonLeave();
  void OnTitleScene();
  // Covers the screen, then clears the popups and runs `switchTo`.
  static void Transition(std::function<void()> switchTo);
};
