#pragma once
// The game's server-side functions on a GameBackend. They read the design
// tables of the backend's content folder with the title data's overrides
// applied as a login applies them, so that their sums equal the client's, and
// they write only the stored objects "Main", "Unit" and "Attendance", the
// currencies, the leaderboards, the title data "RankCountry" and the server's
// own ledger. No claim of the client is taken on trust: a refusal is a reply
// with its `ret`, decided before anything is written.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Result.h"

namespace platform {
class GameBackend;
}

namespace GameServer {

// The game's own numbers of the backend (Title.json, "game").
struct RaceExp {
  std::vector<int32_t> personal;  // by rank, 1 first
  int32_t teamWin = 0;
  int32_t teamLose = 0;
};
ZCLASS(RaceExp, FIELDS(personal, teamWin, teamLose))

struct GameFunctionSettings {
  RaceExp raceExp;
  int32_t shortestRaceSeconds = 0;  // a second result sooner than this after the last is refused
  int32_t adWindowSeconds = 0;      // the ad reward of a race is claimed within this after it

  static platform::Result<GameFunctionSettings> Load(const std::filesystem::path& contentDirectory);
};
ZCLASS(GameFunctionSettings, FIELDS(raceExp, shortestRaceSeconds, adWindowSeconds))

// Registers every function of the game, replacing any of the same name; fails
// (registering nothing) when the game's settings cannot be read.
platform::Result<void> RegisterGameFunctions(platform::GameBackend& backend);

}  // namespace GameServer
