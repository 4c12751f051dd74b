#pragma once
// The login and the account's linking. A login stores the backend identity
// and the link flags, takes the title data into five design tables, anchors
// the game clock at the token's issue (its expiry minus the backend's token
// lifetime) and then either sets up a new account (its records on the
// backend, a guest display name) or fetches the stored records of an
// existing one. The device logs in with its own secret, never with a public
// id: made at the first start, kept sealed in the preference store, and
// linked with force to the account after a new account and after a switch.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "gamedata/network/PacketGame.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/OwnerBound.h"
#include "tables/TableEnums.h"

// Beside the world's backend settings: how long the backend's entity tokens
// last, so that a token's expiry tells when it was issued.
struct LoginSettings {
  int64_t tokenLifetimeSeconds = 24 * 3600;
};

class PacketGame_Login : public PacketGame {
 public:
  // Guest names tried before the login gives up, and the first pause
  // between tries (doubling after each).
  static constexpr int kGuestNameTries = 5;
  static constexpr float kGuestNameFirstPause = 1.0f;

  void RES_Login(const platform::LoginResult& result);
  void RES_LoginError(const platform::BackendError& error);

  // DefineValue, DefineValueList, Attendance, Shop and UnitLevel in turn; a
  // table without a (readable) entry keeps its rows.
  static void ImportTitle(const std::map<std::string, std::string>& titleData);
  // The entry under the table's name as an array of rows, each "_key" (the
  // member's key) followed by the member's fields in text order; none
  // without an entry, or when the entry is not a JSON object of objects.
  static std::optional<platform::JsonValue> GetTableJson(const std::map<std::string, std::string>& titleData,
                                                         Zindle::Table::TableTitle table);

  // The custom id this device logs in with: the sealed secret of the
  // current world's preference store, made (and stored) when there is none
  // or it no longer opens. Never logged, never in the save.
  static std::string LoginSecret();

  // --- shared by the login handlers --------------------------------------------
  // Identity, link flags and the game clock from a login's result.
  static void TakeIdentity(const platform::LoginResult& result);
  // Asks for the stored records; either outcome then sets the main record's
  // currencies from the login's balances and copies it into the race cache.
  static void FetchObjects(const platform::LoginResult& result);
  // Links the login secret with force to the logged-in account (outcomes ignored).
  static void LinkSecret();
  // "Log_LOGIN_Success" / "Log_LOGIN_Fail" with the link flags.
  static void SendLoginEvent(bool success, const std::string& error = {});

 private:
  platform::Lifetime lifetime_;
};

class PacketGame_LoginPlatform : public PacketGame {
 public:
  // The switch to the account an outside account belongs to.
  void RES_LoginPlatform(const platform::LoginResult& result);

 private:
  platform::Lifetime lifetime_;
};

class PacketGame_LinkPlatform : public PacketGame {
 public:
  void RES_LinkPlatform(const platform::LoginResult& result);
};

class PacketGame_InitUserData : public PacketGame {
 public:
  void RES_InitUserData(const PacketParam::RESInitUserData& reply);
  // Asks for `nick` as the display name; `attempt` counts from 1. A refused
  // name (taken 1058, not allowed 1234) is replaced by a fresh one, any
  // other error retries the same; after the last try the login fails.
  void UpdateNick(const std::string& nick, int attempt = 1);

 private:
  // The records count as obtained, the profile is read and the secret linked.
  void CompleteAccount();

  platform::Lifetime lifetime_;
};

class PacketGame_GetPlayerProfile : public PacketGame {
 public:
  void RES_GetPlayerProfile(const platform::GetPlayerProfileResult& result);
};

class PacketGame_GetObjects : public PacketGame {
 public:
  void RES_GetObjects(const platform::GetObjectsResult& result);
};
