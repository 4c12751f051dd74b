#pragma once
// The played road from the lobby to a race and back: the scripted player
// presses the lobby's Personal button, the match popup's quick match (or its
// friend match: a room made, or joined by its code), waits
// in the match-loading popup (its players and count-down printed as they
// change) until the race scene runs, races through the HUD (HudPlayer),
// printing the count-downs, its checkpoints and rounds and the finish order,
// reads the result popup (its texts and the gold and trophies gained), taps
// it closed once it offers that and waits in the lobby for the gains to fly
// to the counters. Everything is pressed on the canvas; the game is only read.
#include <functional>
#include <string>

#include "tests/support/GameHarness.h"

// How the player gets into a match: the quick match, or a friend room it
// makes (printing its code) or joins by the code it is given.
enum class FriendRole { None, Host, Join };

struct RoadOptions {
  double raceSeconds = 300;  // simulated, from the race scene's start to the result
  FriendRole friendRole = FriendRole::None;
  std::string friendCode;    // Join: typed into the join popup
  double waitSeconds = 300;  // a friend room: for the other player (on the wall clock)
  // Runs in the world each frame (the caller prints what changed on screen).
  std::function<void()> watch;
};

// 0 once the lobby shows the gains after the race; 1 when a step never comes.
int PlayRoad(harness::GameHarness& game, harness::HarnessWorld& world, const RoadOptions& options);
