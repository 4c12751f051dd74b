#pragma once
// The game harness: N client worlds, each on its own data directory, sharing
// one room server and one stand-in backend, wired as the game expects them:
// the room client reaches the server (in-process, or over loopback TCP) and
// makes network-instantiated objects from templates in the resources; the
// backend client reaches the backend with the title id and a country; the SDK
// kits answer with the world's KitSettings and sign identities under the
// secret the backend verifies. The driver steps every world in turn, one
// frame each per round, until a condition holds or a simulated time-out
// passes, and then says what each world last logged.
// The harness owns everything it made; worlds go first, then the wire, the
// room server and the backend. Fresh data directories are removed with their
// world unless the options keep them. Nothing here needs a test framework.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/GameBackend.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Result.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"
#include "platform/room/server/RoomServer.h"
#include "tests/support/KitSettings.h"
#include "tests/support/LogTail.h"
#include "tests/support/TempDir.h"

namespace harness {

class RoomHost;

// InProcess and LoopbackTcp run a room server in this process (the
// harness_rooms library); Remote connects to one at roomHost:roomPort.
enum class RoomWire { InProcess, LoopbackTcp, Remote };
const char* RoomWireName(RoomWire wire);

struct WorldSpec {
  WorldSpec(std::string worldName = "world") : name(std::move(worldName)) {}

  std::string name;                     // the world's name, shown in its log lines
  std::filesystem::path dataDirectory;  // empty: a fresh temporary folder
  std::string countryCode = "KR";       // where the backend locates this device
  bool realtime = false;                // Step() measures the wall clock
  // Changes this world's kit settings from the defaults (DefaultKitSettings).
  std::function<void(KitSettings&)> kits;
};

struct HarnessOptions {
  std::vector<WorldSpec> worlds;
  RoomWire wire = RoomWire::InProcess;
  std::filesystem::path contentDirectory;         // the worlds' content; empty: the world default
  platform::room::RoomServerSettings roomServer;  // a server of this process
  std::string roomHost = "127.0.0.1";             // Remote
  uint16_t roomPort = 0;                          // Remote
  platform::room::AppSettings roomApp;
  // The backend; an empty content directory takes the worlds' one, an empty
  // identity secret the harness's.
  platform::GameBackendOptions backend = InMemoryBackend();
  std::string identitySecret;  // shared by the kits and the backend; empty: a fresh random one
  bool keepDataDirectories = false;
  size_t logLines = 20;  // kept per world for the driver's reports

  static platform::GameBackendOptions InMemoryBackend() {
    platform::GameBackendOptions options;
    options.databasePath = ":memory:";
    return options;
  }
};

// Makes a network-instantiated object: a clone of the template at `path`
// in the current world's resources, at the given pose; null when none loads.
platform::GameObject* InstantiateFromResources(const std::string& path, const platform::Vector3& position,
                                               const platform::Quaternion& rotation);

class HarnessWorld {
 public:
  platform::World& world() { return *world_; }
  const std::string& name() const { return world_->name(); }
  int index() const { return index_; }
  const std::filesystem::path& dataDirectory() const { return world_->dataDirectory(); }
  platform::room::RoomClient& room() { return platform::room::RoomClient::Of(*world_); }
  platform::BackendClient& backend() { return platform::BackendClient::Of(*world_); }
  // "Warning: text", oldest first: at most the options' logLines.
  std::vector<std::string> LastLogLines() const { return log_->Lines(); }

  // Runs `f` with this world current (engine calls made outside a frame need it).
  template <class F>
  decltype(auto) Do(F&& f) {
    platform::World::Scope scope(*world_);
    return f();
  }

 private:
  friend class GameHarness;
  HarnessWorld() = default;

  int index_ = 0;
  std::unique_ptr<test::TempDir> folder_;  // first: removed after the world is gone
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<LogTail> log_;
};

// What a drive came to. `failure` names what was awaited, how long it was
// awaited, and each world's last log lines.
struct DriveResult {
  bool ok = false;
  int rounds = 0;       // rounds stepped
  double seconds = 0;   // simulated seconds every world went through
  std::string failure;  // empty when ok
  explicit operator bool() const { return ok; }
};

class GameHarness {
 public:
  static platform::Result<std::unique_ptr<GameHarness>> Start(HarnessOptions options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Another world on the same services (a late joiner), wired as the others.
  platform::Result<HarnessWorld*> AddWorld(WorldSpec spec);

  size_t size() const { return worlds_.size(); }
  HarnessWorld& world(size_t index) { return *worlds_.at(index); }

  RoomWire wire() const { return options_.wire; }
  uint16_t tcpPort() const;  // 0 in-process
  platform::GameBackend& backend() { return *backend_; }

  // --- driver ----------------------------------------------------------------
  // One frame of every world, in order (over TCP after the wire settled).
  void StepRound();
  void StepRounds(int rounds);
  // Rounds until every world went through `seconds` of unscaled time.
  void StepSeconds(double seconds);
  // Rounds until `condition` holds (checked before each round) or every
  // world went through `timeoutSeconds` of simulated time; `what` names the
  // condition in the failure.
  DriveResult StepUntil(const std::function<bool()>& condition, double timeoutSeconds,
                        std::string_view what = "the condition");

  // Each world's last log lines, under its name.
  std::string LogReport() const;

 private:
  explicit GameHarness(HarnessOptions options);
  double LeastUnscaledTime() const;

  HarnessOptions options_;
  std::string secret_;
  std::shared_ptr<platform::GameBackend> backend_;
  std::unique_ptr<RoomHost> rooms_;
  std::vector<std::unique_ptr<HarnessWorld>> worlds_;  // last: they go first
};

}  // namespace harness
