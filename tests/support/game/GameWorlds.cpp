/*
 * Adds the game's own parts to a plain harness: server functions on the shared backend, once, and
 * the game UI in each world.
 */
#include "tests/support/game/GameWorlds.h"

#include <utility>

#include "backend/game/GameFunctions.h"
#include "platform/assets/SceneManager.h"
#include "ui/GameUI.h"

namespace harness {

namespace {

// The registration takes no world argument, so it runs inside Do, which makes this world the
// current one.
void Compose(HarnessWorld& world) {
  world.Do([] { RegisterGameUI(); });
}

}  // namespace

platform::Result<std::unique_ptr<GameHarness>> StartGameWorlds(HarnessOptions options) {
  auto started = GameHarness::Start(std::move(options));
  if (!started) return started.error();
  std::unique_ptr<GameHarness> game = std::move(*started);
  // On failure the local `game` goes out of scope and takes the started worlds down with it.
  if (auto registered = GameServer::RegisterGameFunctions(game->backend()); !registered)
    return platform::Error{"the game's backend functions did not load: " + registered.message()};
  for (size_t i = 0; i < game->size(); ++i) Compose(game->world(i));
  return game;
}

platform::Result<HarnessWorld*> AddGameWorld(GameHarness& game, WorldSpec spec) {
  auto added = game.AddWorld(std::move(spec));
  if (!added) return added.error();
  Compose(**added);
  return *added;
}

bool Boot(HarnessWorld& world, const std::string& scene) {
  // True means only that the scene loaded; later frames still come from the harness's driver.
  return world.Do([&] { return static_cast<bool>(platform::SceneManager::LoadScene(scene)); });
}

}  // namespace harness
