/*
 * Builds a group of worlds around one backend and one room host, then drives them in lockstep.
 * Start opens the backend first, then the room host, and only then adds worlds, because AddWorld
 * takes the title id from the one and a connector from the other. A world added later goes through
 * the same AddWorld, so it gets the same wiring. The driver methods all come down to StepRound and
 * measure progress by the world whose unscaled clock is furthest behind.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/sdk/Crypto.h"
#include "tests/support/RoomHost.h"

namespace harness {

const char* RoomWireName(RoomWire wire) {
  switch (wire) {
    case RoomWire::InProcess: return "InProcess";
    case RoomWire::LoopbackTcp: return "LoopbackTcp";
    case RoomWire::Remote: return "Remote";
  }
  return "InProcess";
}

platform::GameObject* InstantiateFromResources(const std::string& path, const platform::Vector3& position,
                                               const platform::Quaternion& rotation) {
  auto* original = platform::Resources::Load<platform::GameObject>(path);
  return original ? platform::Instantiate(original, position, rotation) : nullptr;
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {}

// Worlds hold a reference to the backend and connectors made by the room host, so they are torn
// down before either. Defined in this file because deleting a RoomHost needs its complete type,
// which the header only declares.
GameHarness::~GameHarness() {
  worlds_.clear();
  rooms_.reset();
  backend_.reset();
}

platform::Result<std::unique_ptr<GameHarness>> GameHarness::Start(HarnessOptions options) {
  std::unique_ptr<GameHarness> harness(new GameHarness(std::move(options)));
  HarnessOptions& o = harness->options_;
  // Settled before the backend opens, because the backend takes it below when it has none of its
  // own and AddWorld later hands the same value to the kits of each world.
  harness->secret_ = o.identitySecret.empty() ? platform::Crypto::RandomToken(32) : o.identitySecret;

  platform::GameBackendOptions backendOptions = o.backend;
  if (backendOptions.contentDirectory.empty()) backendOptions.contentDirectory = o.contentDirectory;
  if (backendOptions.identitySecret.empty()) backendOptions.identitySecret = harness->secret_;
  auto backend = platform::GameBackend::Open(std::move(backendOptions));
  if (!backend) return platform::Error{"the backend did not open: " + backend.message()};
  harness->backend_ = std::move(*backend);

  auto rooms = MakeRoomHost(o);
  if (!rooms) return rooms.error();
  harness->rooms_ = std::move(*rooms);

  // Taken out of the options first, so that each spec can be moved into AddWorld while that method
  // reads the remaining options. An error on any world returns at once, and the harness's
  // destructor then clears up the worlds already added.
  std::vector<WorldSpec> specs = std::move(o.worlds);
  o.worlds.clear();
  for (WorldSpec& spec : specs) {
    auto added = harness->AddWorld(std::move(spec));
    if (!added) return added.error();
  }
  return harness;
}

platform::Result<HarnessWorld*> GameHarness::AddWorld(WorldSpec spec) {
  std::unique_ptr<HarnessWorld> entry(new HarnessWorld());
  // The position the entry will have in worlds_: with two worlds present the new one gets 2.
  // Entries are appended only on success, so a failed call does not use up a number.
  entry->index_ = static_cast<int>(worlds_.size());

  platform::WorldOptions worldOptions;
  worldOptions.name = spec.name;
  worldOptions.contentDirectory = options_.contentDirectory;
  worldOptions.realtime = spec.realtime;
  worldOptions.dataDirectory = spec.dataDirectory;
  if (worldOptions.dataDirectory.empty()) {
    // TempDir reports failure by throwing, while callers of this method expect a Result, so the
    // exception is turned into an error here.
    try {
      entry->folder_ = std::make_unique<test::TempDir>("zindle-" + spec.name);
    } catch (const std::exception& e) {
      return platform::Error{"no data directory for world \"" + spec.name + "\": " + e.what()};
    }
    entry->folder_->Keep(options_.keepDataDirectories);
    worldOptions.dataDirectory = entry->folder_->path();
  }
  entry->world_ = std::make_unique<platform::World>(std::move(worldOptions));
  platform::World& world = *entry->world_;
  // Attached before the wiring below, so that lines logged during set-up are kept too.
  entry->log_ = std::make_unique<LogTail>(world, options_.logLines);

  platform::room::RoomClient& room = platform::room::RoomClient::Of(world);
  room.SetConnector(rooms_->Connector(world));
  room.SetInstantiateFunction(InstantiateFromResources);
  room.SetAppSettings(options_.roomApp);

  platform::BackendSettings& backend = world.Slot<platform::BackendSettings>();
  backend.service = backend_;
  backend.titleId = backend_->titleId();
  backend.countryCode = spec.countryCode;

  KitSettings kits = DefaultKitSettings(entry->index_, secret_);
  // Runs after the defaults are filled in and before they are applied, so the caller's function
  // can override any of them, the account ids included.
  if (spec.kits) spec.kits(kits);
  ApplyKitSettings(world, kits);

  worlds_.push_back(std::move(entry));
  // The pointer stays good when more worlds are added: the vector may move its unique_ptrs, but
  // the HarnessWorld objects stay where they are on the heap.
  return worlds_.back().get();
}

uint16_t GameHarness::tcpPort() const { return rooms_->port(); }

void GameHarness::StepRound() {
  // Comes before any world steps, so a host that waits for traffic in flight can have the previous
  // round's messages ready for this round's frames.
  rooms_->Settle();
  for (auto& w : worlds_) {
    platform::World::Scope scope(*w->world_);
    w->world_->Step();
  }
}

void GameHarness::StepRounds(int rounds) {
  for (int i = 0; i < rounds; ++i) StepRound();
}

double GameHarness::LeastUnscaledTime() const {
  double least = std::numeric_limits<double>::infinity();
  for (auto& w : worlds_) least = std::min(least, w->world_->time().unscaledTime);
  // Without worlds the minimum would still be infinity, which would spoil the subtractions callers
  // do with it.
  return worlds_.empty() ? 0.0 : least;
}

void GameHarness::StepSeconds(double seconds) {
  if (worlds_.empty()) return;
  // The loop's 1e-9 absorbs rounding in summed frame times: ten frames of 0.1 add up to slightly
  // less than 1.0, and without the tolerance an eleventh round would run.
  const double end = LeastUnscaledTime() + seconds;
  while (LeastUnscaledTime() + 1e-9 < end) StepRound();
}

DriveResult GameHarness::StepUntil(const std::function<bool()>& condition, double timeoutSeconds,
                                   std::string_view what) {
  DriveResult result;
  const double start = LeastUnscaledTime();
  for (;;) {
    result.seconds = LeastUnscaledTime() - start;
    // Checked ahead of the time-out, so a condition met by the very last round still counts, and a
    // time-out of 0 tests it once without stepping.
    if (condition()) {
      result.ok = true;
      return result;
    }
    // With no worlds simulated time never advances, so the loop has to end here instead of waiting
    // for the time-out.
    if (worlds_.empty() || result.seconds + 1e-9 >= timeoutSeconds) break;
    StepRound();
    ++result.rounds;
  }
  char head[160];
  std::snprintf(head, sizeof head, "timed out after %.2f simulated seconds (%d rounds) waiting for: ", result.seconds,
                result.rounds);
  // The awaited text is appended outside the fixed buffer, so a long description is not cut off.
  result.failure = head + std::string(what) + "\n" + LogReport();
  return result;
}

std::string GameHarness::LogReport() const {
  std::string report;
  for (auto& w : worlds_) {
    std::vector<std::string> lines = w->LastLogLines();
    if (lines.empty()) {
      report += "[" + w->name() + "] logged nothing\n";
      continue;
    }
    report += "[" + w->name() + "] last " + std::to_string(lines.size()) + " log lines:\n";
    for (const std::string& line : lines) report += "  " + line + "\n";
  }
  return report;
}

}  // namespace harness
