/*
 * Runs the SQL behind objects, currencies, statistics, ledgers, claims and title data on the
 * database handed in at construction. The Set methods are upserts, so a caller need not know
 * whether a row exists, and the single-row getters give nullopt for a missing row instead of a
 * default. JSON values are written through PrintJson and come back through ParseStored. Nothing
 * here takes a lock or opens a transaction: grouping several calls into one step is up to the
 * caller.
 */
#include "backend/PlayerDataStore.h"

#include "backend/BackendDatabase.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

// The fallback wraps the raw text, so a stored `{"a":1` comes back as a string of those six
// characters. A caller that needs an object has to check is_object() itself.
JsonValue ParseStored(const std::string& text) {
  Result<JsonValue> value = ParseJson(text);
  return value ? std::move(*value) : JsonValue(text);
}

}  // namespace

std::map<std::string, JsonValue> PlayerDataStore::Objects(const std::string& playerId) {
  std::map<std::string, JsonValue> out;
  Statement s = db_.Prepare("SELECT name, data FROM objects WHERE player_id = ?1 ORDER BY name");
  s.Bind(1, playerId);
  while (s.Step()) out.emplace(s.Text(0), ParseStored(s.Text(1)));
  return out;
}

// nullopt means there is no row; a stored JSON null comes back as a value.
std::optional<JsonValue> PlayerDataStore::Object(const std::string& playerId, const std::string& name) {
  Statement s = db_.Prepare("SELECT data FROM objects WHERE player_id = ?1 AND name = ?2");
  s.BindAll(playerId, name);
  if (!s.Step()) return std::nullopt;
  return ParseStored(s.Text(0));
}

void PlayerDataStore::SetObject(const std::string& playerId, const std::string& name, const JsonValue& data) {
  Statement s = db_.Prepare(
      "INSERT INTO objects (player_id, name, data) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player_id, name) DO UPDATE SET data = excluded.data");
  s.BindAll(playerId, name, PrintJson(data));
  s.Run();
}

// Deleting an object that is not there is no error: no row changes and the result is false.
bool PlayerDataStore::DeleteObject(const std::string& playerId, const std::string& name) {
  Statement s = db_.Prepare("DELETE FROM objects WHERE player_id = ?1 AND name = ?2");
  s.BindAll(playerId, name);
  return s.Run() > 0;
}

std::map<std::string, int64_t> PlayerDataStore::Currencies(const std::string& playerId) {
  std::map<std::string, int64_t> out;
  Statement s = db_.Prepare("SELECT code, balance FROM currencies WHERE player_id = ?1");
  s.Bind(1, playerId);
  while (s.Step()) out.emplace(s.Text(0), s.Int(1));
  return out;
}

// nullopt says the player has no row for the code, which is not the same as a stored balance of 0.
std::optional<int64_t> PlayerDataStore::Currency(const std::string& playerId, const std::string& code) {
  Statement s = db_.Prepare("SELECT balance FROM currencies WHERE player_id = ?1 AND code = ?2");
  s.BindAll(playerId, code);
  if (!s.Step()) return std::nullopt;
  return s.Int(0);
}

// Stores the balance as given. It neither adds to the old one nor checks a range, so limits are
// the caller's job.
void PlayerDataStore::SetCurrency(const std::string& playerId, const std::string& code, int64_t balance) {
  Statement s = db_.Prepare(
      "INSERT INTO currencies (player_id, code, balance) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player_id, code) DO UPDATE SET balance = excluded.balance");
  s.BindAll(playerId, code, balance);
  s.Run();
}

std::optional<int64_t> PlayerDataStore::Statistic(const std::string& name, const std::string& playerId) {
  Statement s = db_.Prepare("SELECT value FROM statistics WHERE name = ?1 AND player_id = ?2");
  s.BindAll(name, playerId);
  if (!s.Step()) return std::nullopt;
  return s.Int(0);
}

// Draws the next number from one counter shared by all statistics and stamps the row with it. If A
// reaches 500 at number 7 and B at number 8, A stands first; when A is set to 500 again it gets
// number 9 and drops behind B.
void PlayerDataStore::SetStatistic(const std::string& name, const std::string& playerId, int64_t value) {
  int64_t seq;
  {
    // The first update inserts 1, each later one adds 1, and RETURNING hands back the new number.
    // The inner block ends this statement before the next is prepared, since a single Step does
    // not run it to its end.
    Statement counter = db_.Prepare(
        "INSERT INTO counters (name, value) VALUES ('statistic_update', 1) "
        "ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING value");
    if (!counter.Step()) return;
    seq = counter.Int(0);
  }
  Statement s = db_.Prepare(
      "INSERT INTO statistics (name, player_id, value, updated_seq) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (name, player_id) DO UPDATE SET value = excluded.value, updated_seq = excluded.updated_seq");
  s.BindAll(name, playerId, value, seq);
  s.Run();
}

std::vector<LeaderboardRow> PlayerDataStore::Leaderboard(const std::string& name, int32_t start, int32_t count) {
  std::vector<LeaderboardRow> rows;
  // The player id as last sort key makes the order total, so neighbouring pages neither repeat nor
  // skip a player. SQLite takes a negative LIMIT as no limit.
  Statement s = db_.Prepare(
      "SELECT player_id, value FROM statistics WHERE name = ?1 "
      "ORDER BY value DESC, updated_seq ASC, player_id ASC LIMIT ?2 OFFSET ?3");
  s.BindAll(name, count, start);
  // Positions are counted on from the offset: start 20 numbers the rows 20, 21, 22. Players with
  // equal values still get different positions.
  int32_t position = start;
  while (s.Step()) rows.push_back(LeaderboardRow{position++, s.Text(0), s.Int(1)});
  return rows;
}

// Counts the rows that stand ahead of the player. The condition must mirror the ORDER BY in
// Leaderboard, or the two disagree. With values 900, 700 (update 4) and 700 (update 6), the last
// player has two rows ahead and gets position 2.
std::optional<int32_t> PlayerDataStore::PositionOf(const std::string& name, const std::string& playerId) {
  // Without this check a player with no value would join against an empty "me", count 0 rows and
  // look like the first place.
  if (!Statistic(name, playerId)) return std::nullopt;
  Statement s = db_.Prepare(
      "SELECT COUNT(*) FROM statistics AS other, "
      "(SELECT value, updated_seq FROM statistics WHERE name = ?1 AND player_id = ?2) AS me "
      "WHERE other.name = ?1 AND (other.value > me.value OR (other.value = me.value AND "
      "(other.updated_seq < me.updated_seq OR (other.updated_seq = me.updated_seq AND other.player_id < ?2))))");
  s.BindAll(name, playerId);
  if (!s.Step()) return std::nullopt;
  return static_cast<int32_t>(s.Int(0));
}

int32_t PlayerDataStore::EntryCount(const std::string& name) {
  Statement s = db_.Prepare("SELECT COUNT(*) FROM statistics WHERE name = ?1");
  s.Bind(1, name);
  return s.Step() ? static_cast<int32_t>(s.Int(0)) : 0;
}

std::map<std::string, std::string> PlayerDataStore::TitleData(const std::vector<std::string>& keys) {
  std::map<std::string, std::string> out;
  if (keys.empty()) {
    Statement s = db_.Prepare("SELECT key, value FROM title_data");
    while (s.Step()) out.emplace(s.Text(0), s.Text(1));
    return out;
  }
  // A key that is not stored is left out of the result, not returned as empty text. A key listed
  // twice is queried twice but appears once.
  for (const std::string& key : keys) {
    Statement s = db_.Prepare("SELECT value FROM title_data WHERE key = ?1");
    s.Bind(1, key);
    if (s.Step()) out.emplace(key, s.Text(0));
  }
  return out;
}

// The ledger has a table of its own, so Objects() never returns its entries.
std::optional<JsonValue> PlayerDataStore::Ledger(const std::string& playerId, const std::string& name) {
  Statement s = db_.Prepare("SELECT data FROM ledger WHERE player_id = ?1 AND name = ?2");
  s.BindAll(playerId, name);
  if (!s.Step()) return std::nullopt;
  return ParseStored(s.Text(0));
}

void PlayerDataStore::SetLedger(const std::string& playerId, const std::string& name, const JsonValue& data) {
  Statement s = db_.Prepare(
      "INSERT INTO ledger (player_id, name, data) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player_id, name) DO UPDATE SET data = excluded.data");
  s.BindAll(playerId, name, PrintJson(data));
  s.Run();
}

// Test and write are one INSERT, so there is no gap between looking and claiming. It relies on the
// table's uniqueness rule: the first claim changes one row, a repeat changes none and gives false,
// even for the same player.
bool PlayerDataStore::Claim(const std::string& kind, const std::string& token, const std::string& playerId,
                            int64_t atMs) {
  Statement s =
      db_.Prepare("INSERT INTO claims (kind, token, player_id, at_ms) VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING");
  s.BindAll(kind, token, playerId, atMs);
  return s.Run() == 1;
}

std::optional<std::string> PlayerDataStore::ClaimOwner(const std::string& kind, const std::string& token) {
  Statement s = db_.Prepare("SELECT player_id FROM claims WHERE kind = ?1 AND token = ?2");
  s.BindAll(kind, token);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

void PlayerDataStore::SetTitleData(const std::string& key, const std::string& value) {
  Statement s = db_.Prepare(
      "INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  s.BindAll(key, value);
  s.Run();
}

// DO NOTHING leaves existing keys alone, so a value written later through SetTitleData survives
// another seeding.
void PlayerDataStore::SeedTitleData(const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) {
    Statement s = db_.Prepare("INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO NOTHING");
    s.BindAll(key, value);
    s.Run();
  }
}

}  // namespace platform
