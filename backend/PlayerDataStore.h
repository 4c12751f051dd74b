#pragma once
// Player data of the backend: stored objects (name to JSON text), currencies,
// statistics in leaderboard order (value high first, ties to the earlier update,
// then the lower player id) and title data. Throws DatabaseError on failure.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/JsonTraits.h"

namespace platform {

class BackendDatabase;

struct LeaderboardRow {
  int32_t position = 0;  // 0-based
  std::string playerId;
  int64_t value = 0;
};

class PlayerDataStore {
 public:
  explicit PlayerDataStore(BackendDatabase& db) : db_(db) {}

  // --- stored objects; a text that no longer parses reads as a JSON string of it
  std::map<std::string, JsonValue> Objects(const std::string& playerId);
  std::optional<JsonValue> Object(const std::string& playerId, const std::string& name);
  void SetObject(const std::string& playerId, const std::string& name, const JsonValue& data);
  bool DeleteObject(const std::string& playerId, const std::string& name);

  // --- currencies
  std::map<std::string, int64_t> Currencies(const std::string& playerId);
  std::optional<int64_t> Currency(const std::string& playerId, const std::string& code);
  void SetCurrency(const std::string& playerId, const std::string& code, int64_t balance);

  // --- statistics
  std::optional<int64_t> Statistic(const std::string& name, const std::string& playerId);
  // Every update counts as the latest for tie order, even to the same value.
  void SetStatistic(const std::string& name, const std::string& playerId, int64_t value);
  std::vector<LeaderboardRow> Leaderboard(const std::string& name, int32_t start, int32_t count);
  std::optional<int32_t> PositionOf(const std::string& name, const std::string& playerId);
  int32_t EntryCount(const std::string& name);

  // --- the server's own per-player state and the one-time claims
  std::optional<JsonValue> Ledger(const std::string& playerId, const std::string& name);
  void SetLedger(const std::string& playerId, const std::string& name, const JsonValue& data);
  // False when (kind, token) was claimed before, by anyone.
  bool Claim(const std::string& kind, const std::string& token, const std::string& playerId, int64_t atMs);
  std::optional<std::string> ClaimOwner(const std::string& kind, const std::string& token);

  // --- title data
  std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys);  // empty: all
  // Adds the keys that are not there yet; the values already stored win.
  void SeedTitleData(const std::map<std::string, std::string>& values);
  void SetTitleData(const std::string& key, const std::string& value);

 private:
  BackendDatabase& db_;
};

}  // namespace platform
