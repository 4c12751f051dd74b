#pragma once
// Shared set-up of the backend tests: an in-memory backend on the source
// tree's content, a clock the test moves, and direct logins that keep the
// granted token the way the client would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/GameBackend.h"
#include "platform/core/Class.h"
#include "platform/sdk/IdentitySigner.h"

namespace test {

inline constexpr const char* kIdentitySecret = "test-identity-secret";
inline constexpr const char* kTitleId = "ZRACER";

struct BackendClock {
  platform::DateTime now = platform::DateTime(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
  void AdvanceSeconds(int64_t seconds) {
    now = now + platform::TimeSpan::FromTicks(seconds * platform::TimeSpan::TicksPerSecond);
  }
};

inline platform::GameBackendOptions BackendOptions(std::shared_ptr<BackendClock> clock,
                                                   std::string databasePath = ":memory:") {
  platform::GameBackendOptions options;
  options.databasePath = std::move(databasePath);
  options.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
  options.identitySecret = kIdentitySecret;
  options.clock = [clock] { return clock->now; };
  return options;
}

inline std::shared_ptr<platform::GameBackend> OpenBackend(std::shared_ptr<BackendClock> clock,
                                                          std::string databasePath = ":memory:") {
  auto backend = platform::GameBackend::Open(BackendOptions(std::move(clock), std::move(databasePath)));
  if (!backend) ADD_FAILURE() << backend.message();
  return backend ? *backend : nullptr;
}

// A logged-in caller as the service sees it.
struct Caller {
  std::string playerId;
  std::string entityId;
  platform::BackendCall call;
};

inline platform::GetPlayerCombinedInfoRequestParams EverythingParams() {
  platform::GetPlayerCombinedInfoRequestParams p;
  p.GetUserAccountInfo = true;
  p.GetPlayerProfile = true;
  p.ProfileConstraints = {true, true, true};
  p.GetUserVirtualCurrency = true;
  p.GetTitleData = true;
  return p;
}

inline Caller LoginCustom(platform::GameBackend& backend, const std::string& customId, std::string country = "KR") {
  platform::LoginWithCustomIdRequest request;
  request.TitleId = kTitleId;
  request.CustomId = customId;
  request.CreateAccount = true;
  auto reply = backend.LoginWithCustomId(platform::BackendCall{"", country}, request);
  if (!reply) {
    ADD_FAILURE() << reply.error().GenerateErrorReport();
    return {};
  }
  const auto& grant = reply.value();
  return Caller{grant.result.PlayerId, grant.result.EntityToken->Entity.Id,
                platform::BackendCall{grant.entityToken, country}};
}

inline platform::IdentitySigner Signer() { return platform::IdentitySigner(kIdentitySecret); }

}  // namespace test

#include "backend/FunctionContext.h"

namespace test {

// The records of the typed test function "TestGreet".
struct GreetRequest {
  std::string name;
  int32_t level = 0;
};
ZCLASS(GreetRequest, FIELDS(name, level))

struct GreetReply {
  std::string greeting;
  int32_t nextLevel = 0;
};
ZCLASS(GreetReply, FIELDS(greeting, nextLevel))

// Test-only server-side functions; the game registers its own.
inline void RegisterTestFunctions(platform::GameBackend& backend) {
  using platform::FunctionContext;
  using platform::FunctionOutcome;
  using platform::JsonValue;
  auto& functions = backend.functions();
  // {"Name": data, ...} stored as the caller's objects.
  functions.Register("TestStore", [](FunctionContext& c, const JsonValue& p) {
    for (const auto& [name, data] : p.items()) c.SetObject(name, data);
    return FunctionOutcome::Return(JsonValue{{"stored", p.size()}});
  });
  // {"statistic": name, "value": n}
  functions.Register("TestScore", [](FunctionContext& c, const JsonValue& p) {
    c.UpdateStatistic(p.at("statistic").get<std::string>(), p.at("value").get<int32_t>());
    return FunctionOutcome::NoResult();
  });
  // Writes, then refuses: nothing of it may stay.
  functions.Register("TestRefuse", [](FunctionContext& c, const JsonValue&) {
    c.SetObject("Partial", JsonValue{{"written", true}});
    (void)c.AddCurrency("GO", 500);
    platform::BackendError error = platform::BackendError::Custom(10000, "FailLackOfGold", "not enough gold");
    error.AddDetail("price", "300").AddDetail("price", "GO").AddDetail("balance", "0");
    return FunctionOutcome::Fail(error);
  });
  functions.Register("TestThrow", [](FunctionContext&, const JsonValue& p) -> FunctionOutcome {
    (void)p.at("missing");  // throws out of the handler
    return FunctionOutcome::NoResult();
  });
  // Typed: stores the greeting and pays 10 gold; a negative level is refused.
  backend.Register<GreetRequest, GreetReply>(
      "TestGreet", [](FunctionContext& c, const GreetRequest& r) -> platform::FunctionReply<GreetReply> {
        if (r.level < 0) return platform::BackendError::Custom(2, "FailArgument", "the level is negative");
        c.SetObject("Greeting", JsonValue{{"name", r.name}});
        (void)c.AddCurrency("GO", 10);
        return GreetReply{"Hello " + r.name, r.level + 1};
      });
  // A result of the wrong shape for a GreetReply.
  functions.Register("TestMisshapen", [](FunctionContext&, const JsonValue&) {
    return FunctionOutcome::Return(JsonValue{{"greeting", 5}});
  });
}

inline platform::BackendReply<platform::ExecuteFunctionResult> Execute(platform::GameBackend& backend,
                                                                       const Caller& caller, const std::string& name,
                                                                       platform::JsonValue parameter = nullptr) {
  platform::ExecuteFunctionRequest request;
  request.FunctionName = name;
  if (!parameter.is_null()) request.FunctionParameter = std::move(parameter);
  request.GeneratePlayStreamEvent = true;
  return backend.ExecuteFunction(caller.call, request);
}

}  // namespace test
