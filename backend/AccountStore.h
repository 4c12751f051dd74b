#pragma once
// Accounts of the backend's title: public ids, the identities that log in (custom
// ids kept as hashes, platform ids in clear for lookups), sessions (token hashes)
// and profile fields. Runs in the caller's transaction; throws DatabaseError.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/BackendRecords.h"

namespace platform {

class BackendDatabase;

enum class IdentityKind : int { CustomId, Google, GameCenter, Facebook };

struct AccountRow {
  std::string playerId;  // public: others see it in leaderboards and lookups
  std::string entityId;
  int64_t createdMs = 0;
  std::optional<int64_t> lastLoginMs;
  std::string displayName;
  std::string avatarUrl;
  std::string countryCode;
};

struct SessionRow {
  std::string playerId;
  int64_t expiresMs = 0;
};

class AccountStore {
 public:
  explicit AccountStore(BackendDatabase& db) : db_(db) {}

  // The stored key of an identity: a hash for custom ids, the id otherwise.
  static std::string IdentityKey(IdentityKind kind, const std::string& identity);

  std::optional<AccountRow> Find(const std::string& playerId);
  std::optional<AccountRow> FindByEntity(const std::string& entityId);
  bool Exists(const std::string& playerId);
  AccountRow Create(int64_t nowMs);

  // By stored key (IdentityKey).
  std::optional<std::string> OwnerOf(IdentityKind kind, const std::string& key);
  std::optional<std::string> KeyOf(const std::string& playerId, IdentityKind kind);
  void Attach(const std::string& playerId, IdentityKind kind, const std::string& key);
  void Detach(IdentityKind kind, const std::string& key);

  // A fresh random token for `playerId`; only its hash is stored.
  std::string IssueSession(const std::string& playerId, int64_t expiresMs);
  std::optional<SessionRow> FindSession(const std::string& token);
  void PurgeSessions(int64_t nowMs);

  void RecordLogin(const std::string& playerId, int64_t nowMs, const std::string& countryCode);
  // Case-insensitive; another player's name only.
  bool DisplayNameTaken(const std::string& name, const std::string& exceptPlayerId);
  void SetDisplayName(const std::string& playerId, const std::string& name);
  void SetAvatarUrl(const std::string& playerId, const std::string& url);

  // The profile fields the constraints ask for (the player id always).
  static PlayerProfileModel Profile(const AccountRow& row, const PlayerProfileViewConstraints& constraints);

 private:
  BackendDatabase& db_;
};

}  // namespace platform
