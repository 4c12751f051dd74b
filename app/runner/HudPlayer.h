#pragma once
// A scripted player's thumbs on the race HUD: it touches the controller area
// and drags the floating joystick toward the next corner of a navigation-mesh
// path to the end of the racer's segment (the steering ScriptedRacerDriver
// computes), and presses the action button whenever the HUD shows the skill
// ready. The racer is only read (where it is, how far it has come); every
// input goes through the canvas as screen presses, one finger as a mouse
// gives: the stick is let go while the action button is held.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "racers/harness/RaceHarness.h"

class HudPlayer {
 public:
  // Where the HUD's controls are (the race scene's controller by default).
  struct Paths {
    std::string area = "/UIRoot/CanvasRoot/UIPvPControllerView";
    std::string skillButton = "/UIRoot/CanvasRoot/UIPvPControllerView/SkillButton";
    // The cool-down cover over the action button: hidden when the skill is ready.
    std::string skillFill = "/UIRoot/CanvasRoot/UIPvPControllerView/SkillButton/Fill";
  };
  // How far from the touch the finger is dragged (past the knob's reach).
  static constexpr float kStickPixels = 150.0f;
  // How long the action button is held before the finger lifts.
  static constexpr float kAimSeconds = 0.2f;

  HudPlayer() : HudPlayer(Paths{}) {}
  explicit HudPlayer(Paths paths) : paths_(std::move(paths)) {}

  // Gets each line the player reports ("skill: ..."); unset: printed to stdout.
  std::function<void(const std::string&)> reporter;

  // One frame of play, in the racer's world: steer or use the skill. Before
  // the start the stick is held toward the way out already; once the local
  // racer finished (or is gone) the finger lifts and nothing more happens.
  void Frame();
  // Lifts the finger wherever it is.
  void LetGo();

  bool Finished() const { return finished_; }
  int SkillUses() const { return skillUses_; }
  // The ground point steered at last.
  platform::Vector3 Target() const { return steer_.Target(); }

 private:
  enum class Finger { Up, Stick, Skill };
  void Report(const std::string& line);
  bool SkillReady() const;
  void Steer(const platform::Vector2& offset);

  Paths paths_;
  Finger finger_ = Finger::Up;
  platform::Vector2 touch_;  // where the stick was touched
  platform::Vector2 at_;     // where the finger is now
  float held_ = 0.0f;        // seconds the action button is down
  bool awaitCoolDown_ = false;
  RacePathSteer steer_;
  bool finished_ = false;
  int skillUses_ = 0;
};
