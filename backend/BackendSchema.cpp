#include "backend/BackendSchema.h"

#include <string>
#include <vector>

#include "backend/BackendDatabase.h"

namespace platform {
namespace {

// Migration i takes version i to i + 1. Never edit a shipped one: add another.
const std::vector<const char*>& Migrations() {
  static const std::vector<const char*> migrations = {
      R"sql(
CREATE TABLE accounts (
  player_id     TEXT PRIMARY KEY,
  entity_id     TEXT NOT NULL UNIQUE,
  created_ms    INTEGER NOT NULL,
  last_login_ms INTEGER,
  display_name  TEXT COLLATE NOCASE UNIQUE,
  avatar_url    TEXT NOT NULL DEFAULT '',
  country_code  TEXT NOT NULL DEFAULT ''
);
-- kind: custom (the key is a hash of the custom id), google, gamecenter, facebook
CREATE TABLE identities (
  kind      TEXT NOT NULL,
  identity  TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  PRIMARY KEY (kind, identity),
  UNIQUE (player_id, kind)
);
-- Tokens are kept as hashes only.
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  player_id  TEXT NOT NULL REFERENCES accounts(player_id),
  expires_ms INTEGER NOT NULL
);
CREATE INDEX sessions_by_expiry ON sessions(expires_ms);
CREATE TABLE currencies (
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  code      TEXT NOT NULL,
  balance   INTEGER NOT NULL,
  PRIMARY KEY (player_id, code)
);
CREATE TABLE objects (
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  name      TEXT NOT NULL,
  data      TEXT NOT NULL,
  PRIMARY KEY (player_id, name)
);
CREATE TABLE title_data (
  key   TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
-- updated_seq orders ties: the earlier update ranks first.
CREATE TABLE statistics (
  name        TEXT NOT NULL,
  player_id   TEXT NOT NULL REFERENCES accounts(player_id),
  value       INTEGER NOT NULL,
  updated_seq INTEGER NOT NULL,
  PRIMARY KEY (name, player_id)
);
CREATE INDEX statistics_by_rank ON statistics(name, value DESC, updated_seq, player_id);
CREATE TABLE counters (
  name  TEXT PRIMARY KEY,
  value INTEGER NOT NULL
);
-- player_event: the call's player-event flag, NULL when the call left it unset.
CREATE TABLE function_calls (
  id            INTEGER PRIMARY KEY,
  player_id     TEXT NOT NULL,
  function_name TEXT NOT NULL,
  revision      INTEGER NOT NULL,
  player_event  INTEGER,
  outcome       TEXT NOT NULL,
  at_ms         INTEGER NOT NULL
);
)sql",
      R"sql(
-- Server-side state of a player that the client never reads (what was paid,
-- settled, pending), one JSON text per name.
CREATE TABLE ledger (
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  name      TEXT NOT NULL,
  data      TEXT NOT NULL,
  PRIMARY KEY (player_id, name)
);
-- One-time proofs (store transactions, ad rewards): each is granted once,
-- whoever presents it.
CREATE TABLE claims (
  kind      TEXT NOT NULL,
  token     TEXT NOT NULL,
  player_id TEXT NOT NULL,
  at_ms     INTEGER NOT NULL,
  PRIMARY KEY (kind, token)
);
)sql",
  };
  return migrations;
}

}  // namespace

int BackendSchema::LatestVersion() { return static_cast<int>(Migrations().size()); }

Result<void> BackendSchema::Migrate(BackendDatabase& db) {
  try {
    BackendDatabase::Transaction transaction(db);
    int version = db.UserVersion();
    if (version > LatestVersion()) {
      return Error{"the backend database has schema version " + std::to_string(version) +
                   ", newer than this backend's " + std::to_string(LatestVersion())};
    }
    if (version == LatestVersion()) return Ok();  // the transaction rolls back: nothing was done
    for (int v = version; v < LatestVersion(); ++v) db.Exec(Migrations()[static_cast<std::size_t>(v)]);
    db.SetUserVersion(LatestVersion());
    transaction.Commit();
    return Ok();
  } catch (const DatabaseError& e) {
    return Error{std::string("cannot migrate the backend database: ") + e.what()};
  }
}

}  // namespace platform
