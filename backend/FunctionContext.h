#pragma once
// What a server-side function may touch while it runs: the calling player's
// stored objects, currencies and statistics, other players' data by id (the
// server trusts itself), the title data, the server's own ledger and one-time
// claims, the service clock and what the call carried beside its parameter.
// Everything runs inside the call's transaction: a function that fails leaves
// no change.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendService.h"
#include "platform/core/DateTime.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"
#include "platform/sdk/IdentitySigner.h"

namespace platform {

class AccountStore;
class PlayerDataStore;

// What the service knows of a call besides its parameter.
struct FunctionCallFacts {
  std::optional<int32_t> utcOffsetMinutes;  // the device's, as sent; within +-14 hours or none
  bool testAccount = false;                 // the caller is one of the backend's test accounts
  const IdentitySigner* verifier = nullptr;
  const std::vector<std::string>* profanityWords = nullptr;  // lower case
};

class FunctionContext {
 public:
  FunctionContext(AccountStore& accounts, PlayerDataStore& data, std::string playerId, std::string entityId,
                  std::string functionName, std::optional<bool> playerEvent, int32_t revision, DateTime now,
                  const std::map<std::string, int32_t>& titleCurrencies, FunctionCallFacts facts = {});

  const std::string& playerId() const { return playerId_; }
  const std::string& entityId() const { return entityId_; }
  const std::string& functionName() const { return functionName_; }
  std::optional<bool> playerEvent() const { return playerEvent_; }
  int32_t revision() const { return revision_; }
  DateTime now() const { return now_; }  // UTC
  int64_t nowMs() const;                 // Unix milliseconds
  std::optional<int32_t> utcOffsetMinutes() const { return facts_.utcOffsetMinutes; }
  bool isTestAccount() const { return facts_.testAccount; }

  // --- the caller's stored objects
  std::optional<JsonValue> GetObject(const std::string& name);
  std::map<std::string, JsonValue> GetObjects();
  void SetObject(const std::string& name, const JsonValue& data);
  bool DeleteObject(const std::string& name);

  // --- the caller's currencies ("GO", "TP"); unknown codes are an error
  Result<int32_t> GetCurrency(const std::string& code);
  std::map<std::string, int32_t> GetCurrencies();
  // Balances stay within 0..INT32_MAX: a subtraction below 0 is refused
  // (InsufficientFunds), as is a negative amount (InvalidParams).
  BackendReply<int32_t> AddCurrency(const std::string& code, int32_t amount);
  BackendReply<int32_t> SubtractCurrency(const std::string& code, int32_t amount);

  // --- the caller's statistics (leaderboards)
  std::optional<int32_t> GetStatistic(const std::string& name);
  void UpdateStatistic(const std::string& name, int32_t value);

  // --- the title data
  std::optional<std::string> GetTitleData(const std::string& key);
  void SetTitleData(const std::string& key, const std::string& value);

  // --- the caller's account: display name and the country its logins came from
  std::string displayName();
  std::string countryCode();  // empty when never located
  // Another player holds the name (any case).
  bool DisplayNameTaken(const std::string& name);
  void SetDisplayName(const std::string& name);
  // The name holds one of the title's refused words (any case).
  bool IsProfane(const std::string& name) const;

  // --- the server's own state of the caller, never handed to a client
  std::optional<JsonValue> GetLedger(const std::string& name);
  void SetLedger(const std::string& name, const JsonValue& data);
  // Takes the one-time proof (kind, token) for the caller; false when anyone took it before.
  bool Claim(const std::string& kind, const std::string& token);
  // A platform-signed token (store receipt, ad reward) from `issuer`.
  Result<IdentityClaims> VerifyToken(const std::string& token, IdentityIssuer issuer) const;

  // --- other players, by player id
  bool PlayerExists(const std::string& playerId);
  std::optional<JsonValue> GetObjectOf(const std::string& playerId, const std::string& name);
  std::map<std::string, int32_t> GetCurrenciesOf(const std::string& playerId);
  std::optional<PlayerProfileModel> GetProfileOf(const std::string& playerId);

 private:
  AccountStore& accounts_;
  PlayerDataStore& data_;
  std::string playerId_;
  std::string entityId_;
  std::string functionName_;
  std::optional<bool> playerEvent_;
  int32_t revision_;
  DateTime now_;
  const std::map<std::string, int32_t>& titleCurrencies_;
  FunctionCallFacts facts_;
};

}  // namespace platform
