#include "Play.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "LobbyPopups.h"
#include "Road.h"
#include "Screens.h"
#include "TutorialPlay.h"

#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/support/game/GameWorlds.h"

namespace {

std::string NameOf(const Zindle::IFiniteState* state) { return state ? state->GetStateType().name() : "none"; }

// What the player sees: the game state, the screen and its top popup.
struct Sight {
  std::string game, screen, popup;
  bool operator==(const Sight&) const = default;
};

Sight Look() {
  Sight s;
  s.game = NameOf(Zindle::GameStateManager::Instance()->GetCurrentState().get());
  s.screen = NameOf(Zindle::UIStateManager::Instance()->GetCurState().get());
  s.popup = screens::TopPopupName();
  return s;
}

// On the wall clock a frame waits out its share of the game's frame rate, as
// on a device; the drive loop would spin the processor otherwise.
class PlayFramePacer : public platform::Component {
 public:
  void Update() override {
    const int fps = platform::Application::targetFrameRate() > 0 ? platform::Application::targetFrameRate() : 60;
    if (last_) std::this_thread::sleep_until(*last_ + std::chrono::duration<double>(1.0 / fps));
    last_ = std::chrono::steady_clock::now();
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace

int RunPlay(const PlayOptions& options) {
  // The backend keeps its accounts beside the save unless it is shared: a
  // known folder has the one, or the save of an account in the shared one.
  std::error_code none;
  const bool known = options.backend.empty() ? std::filesystem::exists(options.data / "backend.sqlite3")
                                             : !std::filesystem::is_empty(options.data, none) && !none;
  harness::HarnessOptions o;
  o.wire = harness::RoomWire::Remote;
  o.roomHost = options.roomHost;
  o.roomPort = options.roomPort;
  o.contentDirectory = options.content;
  o.backend.databasePath = options.backend.string();
  o.backend.dataDirectory = options.data;  // the account stays beside the save
  harness::WorldSpec spec("game");
  spec.dataDirectory = options.data;
  spec.realtime = options.realtime;
  o.worlds.push_back(spec);
  auto started = harness::StartGameWorlds(std::move(o));
  if (!started) {
    std::fprintf(stderr, "zindle-game: %s\n", started.message().c_str());
    return 1;
  }
  harness::GameHarness& game = **started;
  harness::HarnessWorld& world = game.world(0);
  std::printf("play: data=%s\n", world.dataDirectory().c_str());
  if (!harness::Boot(world)) {
    std::fprintf(stderr, "zindle-game: \"GlobalScene\" did not load\n");
    return 1;
  }
  if (options.realtime)
    world.Do([] {
      platform::GameObject* pacer = platform::GameObject::Create("FramePacer");
      pacer->AddComponent<PlayFramePacer>();
      platform::DontDestroyOnLoad(pacer);
    });
  Sight seen;
  auto watch = [&] {
    const Sight now = Look();
    if (now == seen) return;
    if (now.game != seen.game) std::printf("game state: %s\n", now.game.c_str());
    if (now.screen != seen.screen) std::printf("screen: %s\n", now.screen.c_str());
    if (now.popup != seen.popup && !now.popup.empty()) std::printf("popup: %s\n", now.popup.c_str());
    seen = now;
  };
  // boot -> [tutorial] -> lobby -> road
  auto inLobby = [&] {
    return world.Do([&] {
      watch();
      return std::dynamic_pointer_cast<GameLobbyRunState>(Zindle::GameStateManager::Instance()->GetCurrentState()) &&
             std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState());
    });
  };
  // A new player comes to the lobby through the tutorial.
  bool tutorial = false;
  harness::DriveResult lobby = game.StepUntil([&] { return inLobby() || (!tutorial && world.Do(InTutorial)); },
                                              options.timeoutSeconds, "the lobby");
  if (lobby && !inLobby()) {
    tutorial = true;
    if (!PlayTutorial(game, world, options.timeoutSeconds, [&] { inLobby(); })) return 1;
    lobby = game.StepUntil(inLobby, options.timeoutSeconds, "the lobby");
  }
  if (!lobby) {
    std::fprintf(stderr, "zindle-game: %s\n", lobby.failure.c_str());
    return 1;
  }
  if (options.tutorial && !tutorial) {
    std::fprintf(stderr, "zindle-game: no tutorial came: the data folder's player has done it\n");
    return 1;
  }
  world.Do([&] {
    std::printf("account %s: player=%s name=%s gold=%d\n", known ? "found" : "created",
                Data::Network::Main()->playFabId.c_str(), Data::User::Network()->displayName.c_str(),
                Data::User::Main()->gold);
    return 0;
  });
  if (options.lobbyPopups) return RunLobbyPopups(game, world);
  if (options.tutorial) return 0;  // the way in only
  // A lobby tutorial (one per entry at most) is played before the road.
  if (!PlayLobbyTutorial(game, world, options.timeoutSeconds)) return 1;
  RoadOptions road;
  road.raceSeconds = options.timeoutSeconds;
  road.watch = watch;
  road.friendRole = options.friendRole;
  road.friendCode = options.friendCode;
  return PlayRoad(game, world, road);
}
