#include "backend/AccountStore.h"

#include "backend/BackendDatabase.h"
#include "platform/sdk/Crypto.h"

namespace platform {
namespace {

const char* KindText(IdentityKind kind) {
  switch (kind) {
    case IdentityKind::CustomId: return "custom";
    case IdentityKind::Google: return "google";
    case IdentityKind::GameCenter: return "gamecenter";
    case IdentityKind::Facebook: return "facebook";
  }
  return "unknown";
}

AccountRow ReadAccount(Statement& s) {
  AccountRow row;
  row.playerId = s.Text(0);
  row.entityId = s.Text(1);
  row.createdMs = s.Int(2);
  if (!s.IsNull(3)) row.lastLoginMs = s.Int(3);
  row.displayName = s.Text(4);
  row.avatarUrl = s.Text(5);
  row.countryCode = s.Text(6);
  return row;
}

constexpr const char* kAccountColumns =
    "SELECT player_id, entity_id, created_ms, last_login_ms, COALESCE(display_name, ''), avatar_url, country_code "
    "FROM accounts ";

}  // namespace

std::string AccountStore::IdentityKey(IdentityKind kind, const std::string& identity) {
  // Custom ids are login secrets: only a hash of them is kept.
  if (kind == IdentityKind::CustomId) return Crypto::Sha256Hex("custom-id:" + identity);
  return identity;
}

std::optional<AccountRow> AccountStore::Find(const std::string& playerId) {
  Statement s = db_.Prepare(std::string(kAccountColumns) + "WHERE player_id = ?1");
  s.Bind(1, playerId);
  if (!s.Step()) return std::nullopt;
  return ReadAccount(s);
}

std::optional<AccountRow> AccountStore::FindByEntity(const std::string& entityId) {
  Statement s = db_.Prepare(std::string(kAccountColumns) + "WHERE entity_id = ?1");
  s.Bind(1, entityId);
  if (!s.Step()) return std::nullopt;
  return ReadAccount(s);
}

bool AccountStore::Exists(const std::string& playerId) {
  Statement s = db_.Prepare("SELECT 1 FROM accounts WHERE player_id = ?1");
  s.Bind(1, playerId);
  return s.Step();
}

AccountRow AccountStore::Create(int64_t nowMs) {
  for (;;) {
    AccountRow row;
    row.playerId = Crypto::RandomHex(8);
    row.entityId = Crypto::RandomHex(8);
    row.createdMs = nowMs;
    Statement s = db_.Prepare(
        "INSERT INTO accounts (player_id, entity_id, created_ms) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO NOTHING");
    s.BindAll(row.playerId, row.entityId, nowMs);
    if (s.Run() == 1) return row;  // else an id clashed: draw again
  }
}

std::optional<std::string> AccountStore::OwnerOf(IdentityKind kind, const std::string& key) {
  Statement s = db_.Prepare("SELECT player_id FROM identities WHERE kind = ?1 AND identity = ?2");
  s.BindAll(KindText(kind), key);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

std::optional<std::string> AccountStore::KeyOf(const std::string& playerId, IdentityKind kind) {
  Statement s = db_.Prepare("SELECT identity FROM identities WHERE player_id = ?1 AND kind = ?2");
  s.BindAll(playerId, KindText(kind));
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

void AccountStore::Attach(const std::string& playerId, IdentityKind kind, const std::string& key) {
  Statement s = db_.Prepare("INSERT INTO identities (kind, identity, player_id) VALUES (?1, ?2, ?3)");
  s.BindAll(KindText(kind), key, playerId);
  s.Run();
}

void AccountStore::Detach(IdentityKind kind, const std::string& key) {
  Statement s = db_.Prepare("DELETE FROM identities WHERE kind = ?1 AND identity = ?2");
  s.BindAll(KindText(kind), key);
  s.Run();
}

std::string AccountStore::IssueSession(const std::string& playerId, int64_t expiresMs) {
  std::string token = Crypto::RandomToken(32);
  Statement s = db_.Prepare("INSERT INTO sessions (token_hash, player_id, expires_ms) VALUES (?1, ?2, ?3)");
  s.BindAll(Crypto::Sha256Hex(token), playerId, expiresMs);
  s.Run();
  return token;
}

std::optional<SessionRow> AccountStore::FindSession(const std::string& token) {
  Statement s = db_.Prepare("SELECT player_id, expires_ms FROM sessions WHERE token_hash = ?1");
  s.Bind(1, Crypto::Sha256Hex(token));
  if (!s.Step()) return std::nullopt;
  return SessionRow{s.Text(0), s.Int(1)};
}

void AccountStore::PurgeSessions(int64_t nowMs) {
  Statement s = db_.Prepare("DELETE FROM sessions WHERE expires_ms <= ?1");
  s.Bind(1, nowMs);
  s.Run();
}

void AccountStore::RecordLogin(const std::string& playerId, int64_t nowMs, const std::string& countryCode) {
  Statement s = db_.Prepare(
      "UPDATE accounts SET last_login_ms = ?2, "
      "country_code = CASE WHEN ?3 = '' THEN country_code ELSE ?3 END WHERE player_id = ?1");
  s.BindAll(playerId, nowMs, countryCode);
  s.Run();
}

bool AccountStore::DisplayNameTaken(const std::string& name, const std::string& exceptPlayerId) {
  Statement s = db_.Prepare("SELECT 1 FROM accounts WHERE display_name = ?1 AND player_id <> ?2");
  s.BindAll(name, exceptPlayerId);
  return s.Step();
}

void AccountStore::SetDisplayName(const std::string& playerId, const std::string& name) {
  Statement s = db_.Prepare("UPDATE accounts SET display_name = ?2 WHERE player_id = ?1");
  s.BindAll(playerId, name);
  s.Run();
}

void AccountStore::SetAvatarUrl(const std::string& playerId, const std::string& url) {
  Statement s = db_.Prepare("UPDATE accounts SET avatar_url = ?2 WHERE player_id = ?1");
  s.BindAll(playerId, url);
  s.Run();
}

PlayerProfileModel AccountStore::Profile(const AccountRow& row, const PlayerProfileViewConstraints& constraints) {
  PlayerProfileModel profile;
  profile.PlayerId = row.playerId;
  if (constraints.ShowDisplayName) profile.DisplayName = row.displayName;
  if (constraints.ShowAvatarUrl) profile.AvatarUrl = row.avatarUrl;
  if (constraints.ShowLocations) {
    if (auto code = EnumParse<CountryCode>(row.countryCode)) profile.Locations.push_back({*code});
  }
  return profile;
}

}  // namespace platform
