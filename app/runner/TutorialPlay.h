#pragma once
// The runner's tutorial player: plays the Battle tutorial on the practice
// field as a person would, through the canvas UI only. It reads the page on
// screen and, by what the page asks, holds the joystick ("Tuto_Joystick")
// towards the goal line ahead, taps the skill button ("Tuto_SkillButton")
// once its cool-down fill has gone, or walks up to the nearest walker and
// strikes it; pages that only explain are waited out. Each page and each
// lesson count is printed as it shows.
#include <functional>

#include "tests/support/GameHarness.h"

// True while the current world is in the tutorial's game or screen states.
bool InTutorial();

// Plays until the tutorial is complete and the field is left, `eachFrame`
// running after every frame; false (and a line on stderr) when that takes
// longer than `timeoutSeconds` (simulated).
bool PlayTutorial(harness::GameHarness& game, harness::HarnessWorld& world, double timeoutSeconds,
                  const std::function<void()>& eachFrame = {});

// A lobby tutorial, when one runs: taps each page's focus as it shows, then
// closes what the taps opened, until the lobby shows no popup.
bool PlayLobbyTutorial(harness::GameHarness& game, harness::HarnessWorld& world, double timeoutSeconds);
