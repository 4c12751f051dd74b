#include "backend/FunctionContext.h"

#include <cctype>
#include <limits>

#include "backend/AccountStore.h"
#include "backend/PlayerDataStore.h"

namespace platform {

FunctionContext::FunctionContext(AccountStore& accounts, PlayerDataStore& data, std::string playerId,
                                 std::string entityId, std::string functionName, std::optional<bool> playerEvent,
                                 int32_t revision, DateTime now, const std::map<std::string, int32_t>& titleCurrencies,
                                 FunctionCallFacts facts)
    : accounts_(accounts),
      data_(data),
      playerId_(std::move(playerId)),
      entityId_(std::move(entityId)),
      functionName_(std::move(functionName)),
      playerEvent_(playerEvent),
      revision_(revision),
      now_(now),
      titleCurrencies_(titleCurrencies),
      facts_(facts) {}

int64_t FunctionContext::nowMs() const { return ToUnixTimeMilliseconds(now_); }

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

void FunctionContext::SetTitleData(const std::string& key, const std::string& value) { data_.SetTitleData(key, value); }

std::string FunctionContext::displayName() {
  auto row = accounts_.Find(playerId_);
  return row ? row->displayName : std::string();
}

std::string FunctionContext::countryCode() {
  auto row = accounts_.Find(playerId_);
  return row ? row->countryCode : std::string();
}

bool FunctionContext::DisplayNameTaken(const std::string& name) { return accounts_.DisplayNameTaken(name, playerId_); }

void FunctionContext::SetDisplayName(const std::string& name) { accounts_.SetDisplayName(playerId_, name); }

bool FunctionContext::IsProfane(const std::string& name) const {
  if (!facts_.profanityWords) return false;
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& word : *facts_.profanityWords) {
    if (!word.empty() && lower.find(word) != std::string::npos) return true;
  }
  return false;
}

std::optional<JsonValue> FunctionContext::GetLedger(const std::string& name) { return data_.Ledger(playerId_, name); }

void FunctionContext::SetLedger(const std::string& name, const JsonValue& data) {
  data_.SetLedger(playerId_, name, data);
}

bool FunctionContext::Claim(const std::string& kind, const std::string& token) {
  return data_.Claim(kind, token, playerId_, nowMs());
}

Result<IdentityClaims> FunctionContext::VerifyToken(const std::string& token, IdentityIssuer issuer) const {
  if (!facts_.verifier) return Error{"the backend verifies no platform tokens"};
  return facts_.verifier->Verify(token, issuer);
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
