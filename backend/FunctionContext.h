#pragma once
// What a server-side function may touch while it runs: the calling player's
// stored objects, currencies and statistics, other players' data by id (the
// server trusts itself), the title data and the service clock. Everything runs
// inside the call's transaction: a function that fails leaves no change.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendService.h"
#include "platform/core/DateTime.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"

namespace platform {

class AccountStore;
class PlayerDataStore;

class FunctionContext {
 public:
  FunctionContext(AccountStore& accounts, PlayerDataStore& data, std::string playerId, std::string entityId,
                  std::string functionName, std::optional<bool> playerEvent, int32_t revision, DateTime now,
                  const std::map<std::string, int32_t>& titleCurrencies);

  const std::string& playerId() const { return playerId_; }
  const std::string& entityId() const { return entityId_; }
  const std::string& functionName() const { return functionName_; }
  std::optional<bool> playerEvent() const { return playerEvent_; }
  int32_t revision() const { return revision_; }
  DateTime now() const { return now_; }  // UTC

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
};

}  // namespace platform
