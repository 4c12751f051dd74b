#pragma once
// The game's functions on an in-memory backend over the source tree's content:
// players made the way the client makes them (custom-id login, then
// "InitUserData"), calls that give the function's JSON reply, and a snapshot of
// everything a function may write, to show that a refusal wrote nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/FunctionContext.h"
#include "backend/game/GameFunctions.h"

namespace gametest {

inline constexpr const char* kTestDevice = "developer-device";
inline constexpr int32_t kSeoulMinutes = 9 * 60;

class GameBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameBackendOptions options = test::BackendOptions(clock, databasePath());
    options.testCustomIds = {kTestDevice};
    auto opened = platform::GameBackend::Open(options);
    ASSERT_TRUE(opened) << opened.message();
    backend = *opened;
    auto registered = GameServer::RegisterGameFunctions(*backend);
    ASSERT_TRUE(registered) << registered.message();
    RegisterSnapshot();
  }

  virtual std::string databasePath() { return ":memory:"; }

  // A logged-in player with its records made, its calls carrying Seoul's offset.
  test::Caller NewPlayer(const std::string& device, const std::string& country = "KR",
                         int32_t offsetMinutes = kSeoulMinutes) {
    test::Caller caller = Login(device, country, offsetMinutes);
    Call(caller, "InitUserData");
    return caller;
  }
  // A login (a new session) of the device's account.
  test::Caller Login(const std::string& device, const std::string& country = "KR",
                     int32_t offsetMinutes = kSeoulMinutes) {
    test::Caller caller = test::LoginCustom(*backend, device, country);
    caller.call.utcOffsetMinutes = offsetMinutes;
    return caller;
  }

  // The function's reply; a backend error fails the test.
  platform::JsonValue Call(const test::Caller& caller, const std::string& name,
                           platform::JsonValue parameter = nullptr) {
    auto reply = test::Execute(*backend, caller, name, std::move(parameter));
    if (!reply) {
      ADD_FAILURE() << name << ": " << reply.error().GenerateErrorReport();
      return nullptr;
    }
    if (!reply.value().FunctionResult) {
      ADD_FAILURE() << name << " returned nothing";
      return nullptr;
    }
    return *reply.value().FunctionResult;
  }

  // Objects, balances, ledger, display name and board value of the caller,
  // and the country ranking.
  platform::JsonValue Snapshot(const test::Caller& caller) { return Call(caller, "TestSnapshot"); }

  int32_t Gold(const test::Caller& caller) { return Snapshot(caller)["currencies"]["GO"].get<int32_t>(); }
  int32_t Trophy(const test::Caller& caller) { return Snapshot(caller)["currencies"]["TP"].get<int32_t>(); }

  // Adds to a balance behind the functions' backs, as a test's set-up.
  void Give(const test::Caller& caller, const std::string& code, int32_t amount) {
    Call(caller, "TestGive", platform::JsonValue{{"code", code}, {"amount", amount}});
  }
  void SetObject(const test::Caller& caller, const std::string& name, const platform::JsonValue& data) {
    Call(caller, "TestSetObject", platform::JsonValue{{"name", name}, {"data", data}});
  }

  // Stores a title value and registers the functions again, which read it as a
  // restarted backend would.
  void SetTitleDataAndReload(const test::Caller& caller, const std::string& key, const platform::JsonValue& value) {
    Call(caller, "TestSetTitleData", platform::JsonValue{{"key", key}, {"value", value}});
    auto registered = GameServer::RegisterGameFunctions(*backend);
    ASSERT_TRUE(registered) << registered.message();
  }

  void AdvanceSeconds(int64_t seconds) { clock->AdvanceSeconds(seconds); }

  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<platform::GameBackend> backend;

 private:
  void RegisterSnapshot() {
    using platform::FunctionContext;
    using platform::FunctionOutcome;
    using platform::JsonValue;
    backend->Register("TestSnapshot", [](FunctionContext& c, const JsonValue&) {
      JsonValue objects = JsonValue::object();
      for (auto& [name, data] : c.GetObjects()) objects[name] = data;
      JsonValue currencies = JsonValue::object();
      for (auto& [code, balance] : c.GetCurrencies()) currencies[code] = balance;
      return FunctionOutcome::Return(JsonValue{{"objects", objects},
                                               {"currencies", currencies},
                                               {"ledger", c.GetLedger("Game").value_or(nullptr)},
                                               {"displayName", c.displayName()},
                                               {"world", c.GetStatistic("World").value_or(-1)},
                                               {"rankCountry", c.GetTitleData("RankCountry").value_or("")}});
    });
    backend->Register("TestGive", [](FunctionContext& c, const JsonValue& p) {
      auto added = c.AddCurrency(p.at("code").get<std::string>(), p.at("amount").get<int32_t>());
      return added ? FunctionOutcome::Return(JsonValue::object()) : FunctionOutcome::Fail(added.error());
    });
    backend->Register("TestSetObject", [](FunctionContext& c, const JsonValue& p) {
      c.SetObject(p.at("name").get<std::string>(), p.at("data"));
      return FunctionOutcome::Return(JsonValue::object());
    });
    backend->Register("TestSetTitleData", [](FunctionContext& c, const JsonValue& p) {
      c.SetTitleData(p.at("key").get<std::string>(), platform::PrintJson(p.at("value")));
      return FunctionOutcome::Return(JsonValue::object());
    });
  }
};

}  // namespace gametest
