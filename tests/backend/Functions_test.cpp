/*
 * Runs named functions on an in-process backend as one logged-in player and checks what the caller
 * gets back and what stays stored. A call goes from the test helper through ExecuteFunction to a
 * registered handler, which returns a result, no result or an error. A failed handler must leave
 * no objects or currency behind, yet the run itself is still recorded. Balances and objects are
 * therefore read back through separate backend calls, not taken from the reply.
 */
#include <gtest/gtest.h>

#include "BackendTestSupport.h"

using namespace platform;

namespace {

// Members are built in declaration order: the clock feeds the backend, and the backend must exist
// before the player logs in. SetUp runs after that, so the functions are registered by the time a
// test body starts.
class FunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::RegisterTestFunctions(*backend); }

  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<GameBackend> backend = test::OpenBackend(clock);
  test::Caller player = test::LoginCustom(*backend, "device-1");
};

TEST_F(FunctionsTest, ResultOrNoResult) {
  auto stored = test::Execute(*backend, player, "TestStore", JsonValue{{"Log", JsonValue::array()}});
  ASSERT_TRUE(stored) << stored.error().GenerateErrorReport();
  EXPECT_EQ(stored.value().FunctionName, "TestStore");
  EXPECT_EQ(*stored.value().FunctionResult, (JsonValue{{"stored", 1}}));
  EXPECT_EQ(stored.value().Revision, backend->functions().liveRevision());

  // A handler without a result still succeeds: the reply is true and only FunctionResult is empty,
  // so callers must test both.
  auto none = test::Execute(*backend, player, "TestScore", JsonValue{{"statistic", "World"}, {"value", 7}});
  ASSERT_TRUE(none);
  EXPECT_FALSE(none.value().FunctionResult);
}

TEST_F(FunctionsTest, ErrorCarriesCodeNameMessageDetailsAndLeavesNothingBehind) {
  auto refused = test::Execute(*backend, player, "TestRefuse");
  ASSERT_FALSE(refused);
  const BackendError& error = refused.error();
  EXPECT_EQ(error.code(), 10000);
  EXPECT_EQ(error.ErrorName, "FailLackOfGold");
  EXPECT_EQ(error.ErrorMessage, "not enough gold");
  ASSERT_EQ(error.ErrorDetails.size(), 2u);
  // Details keep the order in which the function gave them; sorted by key, "balance" would come
  // before "price".
  EXPECT_EQ(error.ErrorDetails.begin()->first, "price");
  EXPECT_EQ(error.ErrorDetails.find("price")->second, (std::vector<std::string>{"300", "GO"}));
  // The report is "name: message", then one line per detail with its values joined by a comma and
  // a space.
  EXPECT_EQ(error.GenerateErrorReport(), "FailLackOfGold: not enough gold\nprice: 300, GO\nbalance: 0");

  auto objects = backend->GetObjects(player.call, {EntityKey{player.entityId, ""}});
  EXPECT_TRUE(objects.value().Objects.empty()) << "the refused function's write was rolled back";
  // Logging in again with the same device and the create flag off cannot make a new account, so
  // this reads the stored balance of the same player.
  auto login = backend->LoginWithCustomId({}, {test::kTitleId, "device-1", false, test::EverythingParams()});
  EXPECT_EQ(login.value().result.InfoResultPayload->UserVirtualCurrency->at("GO"), 0);

  auto thrown = test::Execute(*backend, player, "TestThrow", JsonValue::object());
  EXPECT_EQ(thrown.error().Error, BackendErrorCode::FunctionExecutionError);
}

TEST_F(FunctionsTest, DispatchRefusalsAndTheCallRecord) {
  EXPECT_EQ(test::Execute(*backend, player, "Helloworld").error().Error, BackendErrorCode::FunctionNotFound);
  ExecuteFunctionRequest pinned;
  pinned.FunctionName = "TestStore";
  // One past the live revision is a revision that does not exist yet, whatever number is live now.
  pinned.Revision = backend->functions().liveRevision() + 1;
  EXPECT_EQ(backend->ExecuteFunction(player.call, pinned).error().Error, BackendErrorCode::FunctionRevisionNotFound);
  // The request is the one just refused for its revision, so this answer shows that the caller's
  // identity is checked first.
  EXPECT_EQ(backend->ExecuteFunction(BackendCall{}, pinned).error().Error, BackendErrorCode::NotAuthenticated);

  ExecuteFunctionRequest quiet;  // the player-event flag left unset
  quiet.FunctionName = "TestStore";
  ASSERT_TRUE(backend->ExecuteFunction(player.call, quiet));
  ASSERT_FALSE(test::Execute(*backend, player, "TestRefuse"));

  auto calls = backend->FunctionCalls(player.playerId);
  // Five calls were made: three were refused before a handler ran, and only the quiet TestStore
  // and the TestRefuse leave a record.
  ASSERT_EQ(calls.size(), 2u) << "calls refused before dispatch are not function runs";
  EXPECT_EQ(calls[0].functionName, "TestStore");
  EXPECT_FALSE(calls[0].playerEvent.has_value());
  EXPECT_EQ(calls[0].outcome, "result");
  // The Execute helper sets the player-event flag, while the quiet request above left it unset;
  // the record keeps unset apart from false.
  EXPECT_EQ(calls[1].playerEvent, std::optional<bool>(true));
  EXPECT_EQ(calls[1].outcome, "error 10000");
  EXPECT_EQ(calls[1].revision, 1);
  // Nothing moves the test clock here, so the recorded time can be compared exactly.
  EXPECT_EQ(calls[1].at, clock->now);
}

TEST_F(FunctionsTest, ContextCurrenciesStayInRange) {
  // Adds before it spends, within one call, and hands the refusal of either step to the caller
  // unchanged. The returned gold is the balance after both steps.
  backend->functions().Register("Spend", [](FunctionContext& c, const JsonValue& p) {
    auto added = c.AddCurrency("GO", p.at("add").get<int32_t>());
    if (!added) return FunctionOutcome::Fail(added.error());
    auto spent = c.SubtractCurrency("GO", p.at("spend").get<int32_t>());
    if (!spent) return FunctionOutcome::Fail(spent.error());
    return FunctionOutcome::Return(JsonValue{{"gold", spent.value()}});
  });
  // The rows share one player and build on each other, so their order matters. 100 - 30 leaves 70;
  // spending 71 is then one too many; a negative amount is refused; INT32_MAX on top of 70 would
  // not fit in int32_t; spending exactly 70 ends at 0. The last row passes only if the refused
  // ones left the 70 alone.
  const struct {
    int32_t add, spend;
    std::optional<BackendErrorCode> refused;
    int32_t gold;
  } cases[] = {
      {100, 30, std::nullopt, 70},
      {0, 71, BackendErrorCode::InsufficientFunds, 70},
      {-5, 0, BackendErrorCode::InvalidParams, 70},
      {INT32_MAX, 0, BackendErrorCode::InvalidParams, 70},
      {0, 70, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.add) + " - " + std::to_string(c.spend));
    auto reply = test::Execute(*backend, player, "Spend", JsonValue{{"add", c.add}, {"spend", c.spend}});
    if (c.refused) {
      ASSERT_FALSE(reply);
      EXPECT_EQ(reply.error().Error, *c.refused);
    } else {
      ASSERT_TRUE(reply) << reply.error().GenerateErrorReport();
      EXPECT_EQ(reply.value().FunctionResult->at("gold"), c.gold);
    }
  }
  auto login = backend->LoginWithCustomId({}, {test::kTitleId, "device-1", false, test::EverythingParams()});
  EXPECT_EQ(login.value().result.InfoResultPayload->UserVirtualCurrency->at("GO"), 0);
}

TEST_F(FunctionsTest, ATypedFunctionReadsItsRequestAndRefusesOneThatDoesNotReadWritingNothing) {
  auto gold = [&] {
    auto login = backend->LoginWithCustomId({}, {test::kTitleId, "device-1", false, test::EverythingParams()});
    return login.value().result.InfoResultPayload->UserVirtualCurrency->at("GO");
  };
  auto objects = [&] {
    return backend->GetObjects(player.call, {EntityKey{player.entityId, ""}}).value().Objects.size();
  };
  // The first three parameters cannot be read as the request, so the refusal comes as
  // InvalidParams; the last one reads well and is refused by the handler with its own code 2.
  const struct {
    const char* name;
    JsonValue parameter;
    std::optional<BackendErrorCode> refused;
  } cases[] = {
      {"a wrong field type", JsonValue{{"name", "Racer"}, {"level", "high"}}, BackendErrorCode::InvalidParams},
      {"a list", JsonValue::array({1, 2}), BackendErrorCode::InvalidParams},
      {"a text", JsonValue("Racer"), BackendErrorCode::InvalidParams},
      {"the handler's own refusal", JsonValue{{"name", "Racer"}, {"level", -1}}, static_cast<BackendErrorCode>(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto reply = test::Execute(*backend, player, "TestGreet", c.parameter);
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error().Error, *c.refused);
    if (c.refused == BackendErrorCode::InvalidParams) {
      // An unreadable request is reported with the function's name, so the caller can tell which
      // call was wrong.
      EXPECT_NE(reply.error().ErrorMessage.find("TestGreet"), std::string::npos) << reply.error().ErrorMessage;
    }
    // Checked after each case, so that a leftover write is blamed on the case that made it.
    EXPECT_EQ(objects(), 0u);
    EXPECT_EQ(gold(), 0);
  }
  // The newest record belongs to the level -1 case, the last in the loop.
  EXPECT_EQ(backend->FunctionCalls(player.playerId).back().outcome, "error 2");

  // Unknown fields are ignored and missing ones keep their defaults.
  auto greeted = test::Execute(*backend, player, "TestGreet", JsonValue{{"name", "Racer"}, {"level", 3}, {"x", 1}});
  ASSERT_TRUE(greeted) << greeted.error().GenerateErrorReport();
  EXPECT_EQ(*greeted.value().FunctionResult, (JsonValue{{"greeting", "Hello Racer"}, {"nextLevel", 4}}));
  // With no parameter the level keeps its default of 0, and nextLevel is level + 1, hence 1 here
  // and 4 above.
  auto bare = test::Execute(*backend, player, "TestGreet");
  ASSERT_TRUE(bare) << bare.error().GenerateErrorReport();
  EXPECT_EQ(bare.value().FunctionResult->at("nextLevel"), 1);
  // The totals cover the two accepted runs only; the four refused ones add nothing.
  EXPECT_EQ(objects(), 1u);
  EXPECT_EQ(gold(), 20);
}

}  // namespace
