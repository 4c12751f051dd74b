#include "backend/FunctionContext.h"

#include <limits>

#include "backend/AccountStore.h"
#include "backend/PlayerDataStore.h"

namespace platform {

FunctionContext::FunctionContext(AccountStore& accounts, PlayerDataStore& data, std::string playerId,
                                 std::string entityId, std::string functionName, std::optional<bool> playerEvent,
                                 int32_t revision, DateTime now, const std::map<std::string, int32_t>& titleCurrencies)
    : accounts_(accounts),
      data_(data),
      playerId_(std::move(playerId)),
      entityId_(std::move(entityId)),
      functionName_(std::move(functionName)),
      playerEvent_(playerEvent),
      revision_(revision),
      now_(now),
      titleCurrencies_(titleCurrencies) {}

std::optional<JsonValue> FunctionContext::GetObject(const std::string& name) { return data_.Object(playerId_, name); }

std::map<std::string, JsonValue> FunctionContext::GetObjects() { return data_.Objects(playerId_); }

void FunctionContext::SetObject(const std::string& name, const JsonValue& data) {
  data_.SetObject(playerId_, name, data);
}

bool FunctionContext::DeleteObject(const std::string& name) { return data_.DeleteObject(playerId_, name); }

Result<int32_t> FunctionContext::GetCurrency(const std::string& code) {
  auto known = titleCurrencies_.find(code);
  if (known == titleCurrencies_.end()) return Error{"the title has no currency " + code};
  return static_cast<int32_t>(data_.Currency(playerId_, code).value_or(known->second));
}

std::map<std::string, int32_t> FunctionContext::GetCurrencies() { return GetCurrenciesOf(playerId_); }

BackendReply<int32_t> FunctionContext::AddCurrency(const std::string& code, int32_t amount) {
  Result<int32_t> balance = GetCurrency(code);
  if (!balance) return BackendError::Of(BackendErrorCode::InvalidParams, balance.message());
  if (amount < 0) return BackendError::Of(BackendErrorCode::InvalidParams, "a negative amount cannot be added");
  int64_t next = int64_t{*balance} + amount;
  if (next > std::numeric_limits<int32_t>::max()) {
    return BackendError::Of(BackendErrorCode::InvalidParams, "the balance of " + code + " would overflow");
  }
  data_.SetCurrency(playerId_, code, next);
  return static_cast<int32_t>(next);
}

BackendReply<int32_t> FunctionContext::SubtractCurrency(const std::string& code, int32_t amount) {
  Result<int32_t> balance = GetCurrency(code);
  if (!balance) return BackendError::Of(BackendErrorCode::InvalidParams, balance.message());
  if (amount < 0) return BackendError::Of(BackendErrorCode::InvalidParams, "a negative amount cannot be subtracted");
  if (amount > *balance) {
    return BackendError::Of(BackendErrorCode::InsufficientFunds, "the balance of " + code + " is too low");
  }
  int32_t next = *balance - amount;
  data_.SetCurrency(playerId_, code, next);
  return next;
}

std::optional<int32_t> FunctionContext::GetStatistic(const std::string& name) {
  auto value = data_.Statistic(name, playerId_);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

void FunctionContext::UpdateStatistic(const std::string& name, int32_t value) {
  data_.SetStatistic(name, playerId_, value);
}

std::optional<std::string> FunctionContext::GetTitleData(const std::string& key) {
  auto values = data_.TitleData({key});
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool FunctionContext::PlayerExists(const std::string& playerId) { return accounts_.Exists(playerId); }

std::optional<JsonValue> FunctionContext::GetObjectOf(const std::string& playerId, const std::string& name) {
  return data_.Object(playerId, name);
}

std::map<std::string, int32_t> FunctionContext::GetCurrenciesOf(const std::string& playerId) {
  std::map<std::string, int32_t> out;
  if (!accounts_.Exists(playerId)) return out;
  auto stored = data_.Currencies(playerId);
  for (const auto& [code, initial] : titleCurrencies_) {
    auto it = stored.find(code);
    out[code] = it == stored.end() ? initial : static_cast<int32_t>(it->second);
  }
  return out;
}

std::optional<PlayerProfileModel> FunctionContext::GetProfileOf(const std::string& playerId) {
  auto row = accounts_.Find(playerId);
  if (!row) return std::nullopt;
  return AccountStore::Profile(*row, PlayerProfileViewConstraints{true, true, true});
}

}  // namespace platform
