// The game runner: starts a world and runs its frames, headless. The world
// is composed by the game harness, as one client of a room server that runs
// as its own process (zindle-room-server) and of the backend, so that it is
// wired as every multi-world test wires its worlds. As a test build
// (--test-mode) it brings up the developer console, runs the --console lines
// once the first frame is through and prints the console's buffer at the end.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Play.h"
#include "RaceRun.h"
#include "backend/game/GameFunctions.h"
#include "devtools/cheats/CheatSystem.h"
#include "devtools/console/Console.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "tests/support/GameHarness.h"
#include "ui/GameUI.h"

namespace {

// Reports the frame loop once a simulated second, so a run shows it is alive.
class Heartbeat : public platform::Component {
 public:
  void Start() override { std::printf("started at frame %d\n", platform::Time::frameCount()); }
  void Update() override {
    ++updates_;
    // The mark moves on by a full second from its old value, not from the current time, so the
    // reports do not drift. It starts at 0, so the first update reports at once. When a frame
    // jumps from 1.0 to 3.5 with the mark at 2, that frame and the next one each print a line,
    // until the mark at 4 is ahead of the clock.
    if (platform::Time::time() >= nextReport_) {
      std::printf("t=%.2fs frame=%d fixed steps=%d\n", platform::Time::time(), platform::Time::frameCount(),
                  fixedSteps_);
      nextReport_ += 1.0f;
    }
  }
  void FixedUpdate() override { ++fixedSteps_; }
  void OnApplicationQuit() override { std::printf("quit after %d updates, %d fixed steps\n", updates_, fixedSteps_); }

 private:
  int updates_ = 0;
  int fixedSteps_ = 0;
  float nextReport_ = 0.0f;
};

// Shared by the two race modes, so both read --room and --content alike. Fields not set here keep
// their defaults; the AI race adds its racer count afterwards.
RaceRunOptions RaceOptionsFor(const std::string& host, uint16_t port, const std::string& content) {
  RaceRunOptions race;
  race.roomHost = host;
  race.roomPort = port;
  race.content = content;
  return race;
}

// The player's backend account: the backend keeps its database beside the
// save, so that the next run finds the account that this one made.
void ConfigureAccountBackend(harness::HarnessOptions& options, const std::filesystem::path& data) {
  // Has to run before the options are moved into the harness, which is when the backend's settings
  // are handed over.
  options.backend.databasePath.clear();
  options.backend.dataDirectory = data;
}

// Logs the device in with the game's functions on the backend: a fresh data
// folder makes an account (records, guest name), a later run finds it. Prints
// the account; false when the records never came.
bool LogInAccount(harness::GameHarness& game, platform::World& world) {
  // Registration comes before the login, and a failure ends the run here, before any frame is
  // spent waiting for an account.
  if (auto registered = GameServer::RegisterGameFunctions(game.backend()); !registered) {
    std::fprintf(stderr, "zindle-game: the game's backend functions did not load: %s\n", registered.message().c_str());
    return false;
  }
  bool created = false;
  {
    // The scope makes this world the current one for the singletons called here. It closes before
    // the frames are stepped; the login only starts here and is waited for below.
    platform::World::Scope scope(world);
    NetworkManager::Instance()->Initialize();
    NetworkManager::Instance()->Login();
  }
  // Runs one lookup inside the world's scope and hands back its value. The wait conditions below
  // need it because the harness is called from outside the scope.
  auto in = [&](auto f) {
    platform::World::Scope scope(world);
    return f();
  };
  // Waits in two stages, the login first and then the records, so that the account can be looked
  // at between them. The limits are 30 and 60 seconds, and the text names the stage when one runs
  // out.
  harness::DriveResult login =
      game.StepUntil([&] { return in([] { return Data::Network::Main()->IsLogin(); }); }, 30, "the login");
  // An account that still has no display name at this point counts as new. It must be read before
  // the wait for the records: a new account gets its guest name on the way, and a later look would
  // take it for a found one.
  if (login) created = in([] { return Data::User::Network()->displayName.empty(); });
  // After a failed login the second wait is skipped and its result carried over, so the one check
  // below reports either failure with its own reason.
  harness::DriveResult ready =
      login ? game.StepUntil([&] { return in([] { return Data::Network::Main()->IsUserData(); }); }, 60,
                             "the player's records")
            : login;
  if (!ready) {
    std::fprintf(stderr, "zindle-game: no account: %s\n", ready.failure.c_str());
    return false;
  }
  in([&] {
    std::printf("account %s: player=%s name=%s gold=%d save=%s\n", created ? "created" : "found",
                Data::Network::Main()->playFabId.c_str(), Data::User::Network()->displayName.c_str(),
                Data::User::Main()->gold, Data::User::Datas()->SavePath().c_str());
    return 0;
  });
  return true;
}

}  // namespace

// Picks one mode from the options; when several are given, the order of the checks decides: AI
// race, play, two-world race, then the plain run. Returns 2 for options that do not fit together
// or a bad --room, and 1 when the plain run cannot start or log in; the other modes return their
// own result.
int main(int argc, char** argv) {
  CLI::App cli{"Zindle racer: runs the game headless"};
  std::string content = "content";
  std::string data;
  double seconds = 3.0;
  bool realtime = false;
  std::string room = "127.0.0.1:5055";
  bool testMode = false;
  std::vector<std::string> consoleLines;
  cli.add_option("--content", content, "authored content directory");
  cli.add_option("--data", data, "data directory for saves and preferences (default: per-user folder)");
  cli.add_option("--seconds", seconds, "how long to run, in game seconds");
  cli.add_flag("--realtime", realtime, "run on the wall clock instead of simulated time");
  cli.add_option("--room", room, "the room server, host:port");
  cli.add_flag("--test-mode", testMode,
               "run as a test build (the build flag IsTestMode on), with the developer console");
  cli.add_option("--console", consoleLines,
                 "a developer console line, run once the game is up (repeatable; needs --test-mode); "
                 "the console's buffer is printed at the end");
  bool race = false;
  cli.add_flag("--race", race,
               "race instead: two worlds in this process, each a room client, a scripted racer each on PvPScene_1 "
               "(fresh data folders; --seconds is not used)");
  // 0 stands for no AI race: --race then starts the two-world race. Without --race the number has
  // no effect.
  int aiRacers = 0;
  cli.add_option("--ai", aiRacers,
                 "with --race: one world instead, its scripted racer and this many AI racers of its own (1 to 7)")
      ->check(CLI::Range(0, 7));
  bool play = false;
  cli.add_flag("--play", play,
               "play the game instead: boot from GlobalScene on the data folder, a scripted player going through "
               "title and login into the lobby, then a quick match, the race (through the HUD) and its result back "
               "to the lobby, by canvas presses, printing each screen and popup");
  bool lobbyPopups = false;
  cli.add_flag("--lobby-popups", lobbyPopups,
               "play into the lobby, then open each lobby popup from its button, print what it shows and close it");
  bool tutorial = false;
  cli.add_flag("--tutorial", tutorial,
               "play a new player's way in: start-up and login on a fresh account (a new temporary data folder "
               "unless --data is given), the Battle tutorial by the canvas UI, printing each page and lesson, then "
               "the lobby");
  std::string backendFile;
  cli.add_option("--backend", backendFile,
                 "with the played game: the backend's database file, which several runners may share (default: "
                 "beside the save in the data folder)");
  bool friendHost = false;
  cli.add_flag("--friend-host", friendHost,
               "play, but race a friend: make a friend room from the match popup, print its code, start it once "
               "a guest came (on the wall clock)");
  std::string friendJoin;
  cli.add_option("--friend-join", friendJoin,
                 "play, but race a friend: type this room code into the match popup's join popup (on the wall "
                 "clock)");
  CLI11_PARSE(cli, argc, argv);
  if (!consoleLines.empty() && !testMode) {
    std::fprintf(stderr, "zindle-game: --console needs --test-mode: a normal build has no console\n");
    return 2;
  }

  harness::HarnessOptions options;
  const size_t colon = room.rfind(':');
  unsigned long port = 0;
  try {
    // Port 0 marks a bad value. A missing colon gives it directly, and std::stoul throws for text
    // that is no number or does not fit, which the handler turns into 0 as well.
    port = colon == std::string::npos ? 0 : std::stoul(room.substr(colon + 1));
  } catch (const std::exception&) {
    port = 0;
  }
  // A colon at index 0 means an empty host. Past this check the colon exists and the port fits 16
  // bits, which the substr calls and the casts below rely on.
  if (colon == 0 || port == 0 || port > 65535) {
    std::fprintf(stderr, "zindle-game: --room wants host:port, not \"%s\"\n", room.c_str());
    return 2;
  }
  if (race && aiRacers > 0) {
    RaceRunOptions ai = RaceOptionsFor(room.substr(0, colon), static_cast<uint16_t>(port), content);
    ai.aiRacers = aiRacers;
    return RunAIRace(ai);
  }
  // Each of these options implies play on its own, so --tutorial or --friend-join works without
  // --play.
  if (play || lobbyPopups || tutorial || friendHost || !friendJoin.empty()) {
    PlayOptions p;
    // Hosting wins when both friend options are given; the typed code is still passed on, but the
    // role stays Host.
    p.friendRole = friendHost ? FriendRole::Host : friendJoin.empty() ? FriendRole::None : FriendRole::Join;
    p.friendCode = friendJoin;
    p.backend = backendFile;
    // A friend game runs on the wall clock even without --realtime.
    p.realtime = realtime || p.friendRole != FriendRole::None;
    p.lobbyPopups = lobbyPopups;
    p.tutorial = tutorial;
    p.roomHost = room.substr(0, colon);
    p.roomPort = static_cast<uint16_t>(port);
    p.content = content;
    p.data = data.empty() ? platform::DefaultDataDirectory() : std::filesystem::path(data);
    if (tutorial && data.empty()) {
      // mkdtemp replaces the six X characters in place, so the string must be writable and holds
      // the real folder name afterwards.
      std::string folder = (std::filesystem::temp_directory_path() / "zindle-tutorial-XXXXXX").string();
      if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "zindle-game: no temporary data folder: %s\n", std::strerror(errno));
        return 1;
      }
      p.data = folder;
      // The result is kept until the folder is gone. Errors from the removal are dropped so that
      // they cannot change the exit code of the tutorial itself.
      const int played = RunPlay(p);
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
      return played;
    }
    return RunPlay(p);
  }
  // Reached only when no play option was given and --ai is 0, since both are handled above.
  if (race) return RunRace(RaceOptionsFor(room.substr(0, colon), static_cast<uint16_t>(port), content));
  options.wire = harness::RoomWire::Remote;
  options.roomHost = room.substr(0, colon);
  options.roomPort = static_cast<uint16_t>(port);
  options.contentDirectory = content;
  harness::WorldSpec spec("game");
  // Never a temporary folder: the player's saves stay where they were.
  spec.dataDirectory = data.empty() ? platform::DefaultDataDirectory() : std::filesystem::path(data);
  spec.realtime = realtime;
  // Reads the folder from the spec, so it has to come before the spec is moved into the list on
  // the next step.
  ConfigureAccountBackend(options, spec.dataDirectory);
  options.worlds.push_back(std::move(spec));
  auto started = harness::GameHarness::Start(std::move(options));
  if (!started) {
    std::fprintf(stderr, "zindle-game: %s\n", started.message().c_str());
    return 1;
  }
  // The first star opens the result, the second the harness it points to. Both references borrow
  // from started, which must therefore live until main returns.
  harness::GameHarness& game = **started;
  platform::World& world = game.world(0).world();
  std::printf("world \"%s\" data=%s content=%s\n", world.name().c_str(), world.dataDirectory().c_str(),
              world.contentDirectory().c_str());
  {
    platform::World::Scope scope(world);
    platform::Application::SetTargetFrameRate(50);
    // The player's records: opened from the save, or made fresh on first run.
    Data::Instance()->Initialize();
    UserData::UserDatas* saved = Data::User::Datas();
    if (saved == nullptr || Data::User::Main() == nullptr) {
      std::fprintf(stderr, "zindle-game: the player's records did not open\n");
      return 1;
    }
    // Tells a save read from disk from one just made; both are valid here, and the difference only
    // changes the printed word.
    const bool loaded = saved->LastOpen() == UserData::UserDatas::OpenResult::Loaded;
    std::printf("save %s: %s\n", loaded ? "loaded" : "created", saved->SavePath().c_str());
    std::printf("main record: %s\n", platform::ToJson(*Data::User::Main(), true).c_str());
    // Created before the login, so its frame and step counts include the frames spent waiting for
    // the account.
    platform::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
    // The screens' popups and sub-states, on this world's screen registry.
    RegisterGameUI();
  }
  // Needs the records opened above, and opens its own scopes, which is why the block before it has
  // ended.
  if (!LogInAccount(game, world)) return 1;
  {
    platform::World::Scope scope(world);
    if (testMode) {
      // The flag is set in memory only: the asset keeps the build's value.
      if (GlobalDataAsset* flags = GlobalData::Data()) flags->IsTestMode = true;
      // The flag is set before the installs. The cheat system is tried only once the console is
      // there, and either one missing ends the run.
      if (Brakkel::Console::Install() == nullptr || CheatSystem::Install() == nullptr) {
        std::fprintf(stderr, "zindle-game: the developer console did not start\n");
        return 1;
      }
    }
  }
  if (testMode) {
    // Stepped outside any scope, as the harness calls above are. The lines then run in the order
    // given on the command line.
    game.StepRound();  // the console's first frame
    platform::World::Scope scope(world);
    for (const std::string& line : consoleLines) Brakkel::Console::RunCommand(line);
  }
  if (realtime) {
    // Checks the world's own unscaled clock before going on, so a changed time scale in the game
    // neither stretches nor shortens the run.
    world.RunRealtime([&] { return world.time().unscaledTime < seconds; });
  } else {
    game.StepSeconds(seconds);
  }
  {
    platform::World::Scope scope(world);
    // The buffer is printed before quitting, while the console still exists; with no console an
    // empty text is printed.
    if (testMode) {
      const Brakkel::Console* console = Brakkel::Console::singleton();
      std::printf("console buffer:\n%s\n", console ? console->consoleText.c_str() : "");
    }
    platform::Application::Quit();
  }
  return 0;
}
