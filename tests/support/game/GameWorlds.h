#pragma once
// The game's worlds, composed once for the tests and the game runner: a game
// harness whose backend runs the game's server-side functions, each world
// with the game UI registered on its screen registry. A world boots as the
// game does: its first scene is loaded and that scene's start component
// starts the game; from there the game's own managers create and install
// everything else.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "tests/support/GameHarness.h"

namespace harness {

platform::Result<std::unique_ptr<GameHarness>> StartGameWorlds(HarnessOptions options);
// A world added later, composed as the others.
platform::Result<HarnessWorld*> AddGameWorld(GameHarness& game, WorldSpec spec);
// Loads `scene` in the world; false when it does not load.
bool Boot(HarnessWorld& world, const std::string& scene = "GlobalScene");

}  // namespace harness
