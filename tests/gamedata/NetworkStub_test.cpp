// The binding and dispatch of a backend connection's stub, on a fixture stub
// with fixture handler classes: which methods bind (by slot name, marker and
// parameter type; the first handler of a number stays), what a typed result,
// a function result and an error run and log, and the game stub's slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "gamedata/network/BaseNetworkConnect.h"
#include "gamedata/network/GameStub.h"
#include "gamedata/network/PacketParam.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace stubtest {

using PacketParam::RESDungeonEnter;
using PacketParam::RESHellowWorld;
using PacketParam::RESReward;
using PacketParam::RESRewardAttendance;
using PacketParam::RESServerState;
using platform::BackendError;

// One list for the whole process, made on first use, because the registration macros create the
// handlers and a test has no way to hand them a list. Each NetworkStubTest starts by clearing it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The fixture handlers' base: the game connection never collects these.
class FixtureCommand : public PacketCommand {};

// Holds both a reply handler and an error handler for the same packet, so errors of ServerState do
// not fall through to the general handler.
class FixtureServerState : public FixtureCommand {
 public:
  void RES_ServerState(const RESServerState& reply) {
    Calls().push_back("RES_ServerState " + std::to_string(reply.ret));
  }
  void RES_ServerStateError(const BackendError& e) { Calls().push_back("RES_ServerStateError " + e.ErrorName); }
};
// The fallback for errors of packets without an error handler of their own. It has no reply
// handler, so its Fun() is empty.
class FixtureGeneral : public FixtureCommand {
 public:
  void RES_Error(const BackendError& e) { Calls().push_back("RES_Error " + e.ErrorName); }
};
// Takes a client API result and not a function's JSON reply, which puts it on the typed dispatch
// path with its own rules.
class FixtureLogin : public FixtureCommand {
 public:
  void RES_Login(const platform::LoginResult& r) { Calls().push_back("RES_Login " + r.PlayerId); }
};
// A second handler for packet 1, in a slot of its own.
class FixtureSecondServerState : public FixtureCommand {
 public:
  void RES_Extra(const RESServerState&) { Calls().push_back("RES_Extra"); }
};
// No slot has this name.
class FixtureNowhere : public FixtureCommand {
 public:
  void RES_Nowhere(const RESHellowWorld&) { Calls().push_back("RES_Nowhere"); }
};
// The slot takes RESDungeonEnter.
class FixtureMismatch : public FixtureCommand {
 public:
  void RES_Mismatch(const RESHellowWorld&) { Calls().push_back("RES_Mismatch"); }
};
// The slot takes RESRewardAttendance, which derives from RESReward.
class FixtureBaseParameter : public FixtureCommand {
 public:
  // Notes the number of the reward type so that the test can tell that the derived reply's data
  // arrived through the base reference.
  void RES_RewardAttendance(const RESReward& reply) {
    Calls().push_back("RES_RewardAttendance " + std::to_string(static_cast<int>(reply.reward.type)));
  }
};
// A method without a marker.
class FixtureUnmarked : public FixtureCommand {
 public:
  void RES_Unmarked(const RESHellowWorld&) { Calls().push_back("RES_Unmarked"); }
};

// Each declaration makes its class known to RegisterCommand and ties the method to a packet
// number. The order of these declarations matters: the tests index commands by it, and the first
// handler declared for a number keeps it.
ZPACKET_COMMAND(FixtureServerState, PACKET_COMMAND(FixtureServerState, RES_ServerState, Packet::ServerState),
                PACKET_COMMAND_ERROR(FixtureServerState, RES_ServerStateError, Packet::ServerState));
ZPACKET_COMMAND(FixtureGeneral, PACKET_COMMAND_ERROR(FixtureGeneral, RES_Error, Packet::Error));
ZPACKET_COMMAND(FixtureLogin, PACKET_COMMAND(FixtureLogin, RES_Login, Packet::Login));
// Declared after FixtureServerState for the same packet, so it finds the number taken. Moving it
// above would make RES_Extra the handler that runs.
ZPACKET_COMMAND(FixtureSecondServerState, PACKET_COMMAND(FixtureSecondServerState, RES_Extra, Packet::ServerState));
ZPACKET_COMMAND(FixtureNowhere, PACKET_COMMAND(FixtureNowhere, RES_Nowhere, Packet::Helloworld));
ZPACKET_COMMAND(FixtureMismatch, PACKET_COMMAND(FixtureMismatch, RES_Mismatch, Packet::DungeonEnter));
ZPACKET_COMMAND(FixtureBaseParameter,
                PACKET_COMMAND(FixtureBaseParameter, RES_RewardAttendance, Packet::RewardAttendance));
// Lists the method without giving it a packet number, so it must stay unbound although its name
// and parameter match a slot.
ZPACKET_COMMAND(FixtureUnmarked, PACKET_METHOD(FixtureUnmarked, RES_Unmarked));

// Adds slots to those of the base stub, which already has RES_ServerState and RES_Error.
// RES_Nowhere is left out on purpose of the list, as the case of a handler whose name has no slot.
class FixtureStub : public BaseNetworkStub {
 public:
  FixtureStub() {
    DeclareSlot<HandlerKind::PacketCloud, RESServerState>("RES_Extra");
    // The handler of this name takes RESHellowWorld, which is unrelated to the type declared here,
    // so the slot must stay empty.
    DeclareSlot<HandlerKind::PacketCloud, RESDungeonEnter>("RES_Mismatch");
    DeclareSlot<HandlerKind::PacketCloud, RESRewardAttendance>("RES_RewardAttendance");
    DeclareSlot<HandlerKind::PacketCloud, RESHellowWorld>("RES_Unmarked");
  }
};

// The smallest connection that can bind handlers. There is no proxy, because the tests hand
// results to the stub directly instead of sending requests.
class FixtureConnect : public BaseNetworkConnect {
 public:
  FixtureConnect() {
    InitStub();
    // Fills commands with one object per declared handler class and binds their methods to the
    // stub's slots. The outcome is kept in a field because a constructor cannot return it to the
    // test.
    registered = RegisterCommand(commands, stub);
  }
  BaseNetworkProxy* BaseProxy() override { return nullptr; }
  BaseNetworkStub* BaseStub() override { return &stub; }
  void OnConnect() override {}
  void OnDisconnect() override {}
  void OnEvent(Zindle::EventMessage*) override {}

  FixtureStub stub;
  // The element type selects what is collected: only classes derived from FixtureCommand are made.
  // The vector owns them, and the stub's bindings call into these objects.
  std::vector<std::unique_ptr<FixtureCommand>> commands;
  bool registered = false;
};

}  // namespace stubtest

namespace {

using namespace stubtest;

// A null json leaves FunctionResult unset, which stands for a function that returned nothing.
// Other text must be valid JSON, since the parse result is dereferenced unchecked.
platform::ExecuteFunctionResult StubFunctionResult(const char* json) {
  platform::ExecuteFunctionResult result;
  if (json) result.FunctionResult = *platform::ParseJson(json);
  return result;
}

// The connection is a member, so it is built and bound afresh for each test, before SetUp clears
// the list of calls.
class NetworkStubTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  test::TestWorld w;
  FixtureConnect connect;
};

// Eight declarations above give eight objects, in the order declared: index 0 is
// FixtureServerState and index 7 is FixtureUnmarked.
TEST_F(NetworkStubTest, HandlerClassesKnowTheirNamesAndEveryDeclaredOneIsMadeOnce) {
  ASSERT_TRUE(connect.registered);
  ASSERT_EQ(connect.commands.size(), 8u);
  EXPECT_EQ(connect.commands[0]->Name(), "FixtureServerState");
  EXPECT_EQ(connect.commands[0]->Fun(), "RES_ServerState");
  EXPECT_EQ(connect.commands[0]->FunError(), "RES_ServerStateError");
  EXPECT_EQ(connect.commands[1]->Fun(), "");
  EXPECT_EQ(connect.commands[1]->FunError(), "RES_Error");
  EXPECT_EQ(connect.commands[7]->Name(), "FixtureUnmarked");
  EXPECT_EQ(connect.commands[7]->Fun(), "") << "an unmarked method is no handler";
}

// Checks the binding twice: first by looking at slots and dictionaries, then by dispatching
// replies and seeing which methods really run.
TEST_F(NetworkStubTest, OnlyMethodsWithASlotOfTheirNameAMarkerAndAFittingParameterAreBound) {
  FixtureStub& stub = connect.stub;
  EXPECT_FALSE(stub.FindSlot("RES_ServerState")->empty());
  EXPECT_FALSE(stub.FindSlot("RES_RewardAttendance")->empty()) << "a base of the slot's reply fits";
  EXPECT_TRUE(stub.FindSlot("RES_Mismatch")->empty()) << "another reply type does not";
  EXPECT_TRUE(stub.FindSlot("RES_Unmarked")->empty());
  EXPECT_EQ(stub.FindSlot("RES_Nowhere"), nullptr);
  // A packet number enters the dictionary only when its handler was bound, so the handler without
  // a slot and the one with the wrong type leave no trace under their numbers.
  EXPECT_FALSE(stub.StubDictionary.contains(Packet::Helloworld));
  EXPECT_FALSE(stub.StubDictionary.contains(Packet::DungeonEnter));
  // The second handler of packet 1 fills its slot, but the first keeps the number.
  EXPECT_FALSE(stub.FindSlot("RES_Extra")->empty());
  // A filled slot and an entry in the dictionary are separate things. Dispatch goes by the
  // dictionary, so RES_Extra never runs even though its slot is filled.
  EXPECT_EQ(stub.StubDictionary.at(Packet::ServerState), stub.FindSlot("RES_ServerState")->handler());
  // The two are RES_ServerStateError and the general RES_Error.
  EXPECT_EQ(stub.StubErrorDictionary.size(), 2u);

  // Three replies go in and two calls come out: the Helloworld reply finds no handler under its
  // number and is dropped.
  stub.ProcessReceived<RESServerState>(Packet::ServerState, StubFunctionResult(R"({"ret":0})"), nullptr);
  stub.ProcessReceived<RESHellowWorld>(Packet::Helloworld, StubFunctionResult(R"({"ret":0})"), nullptr);
  stub.ProcessReceived<RESRewardAttendance>(Packet::RewardAttendance,
                                            StubFunctionResult(R"({"ret":0,"reward":{"type":2}})"), nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RES_ServerState 0", "RES_RewardAttendance 2"}))
      << "the extra, nowhere and unmarked methods never run; a reward of type 2 is a trophy";
  EXPECT_EQ(static_cast<int>(Zindle::Table::RewardType::Trophy), 2);
}

// Registering again with the same vector must neither make new objects nor bind twice, or each
// reply would be handled more than once.
TEST_F(NetworkStubTest, ASecondRegistrationChangesNothing) {
  // Taken as a copy, so that the later comparison is with the state before the second
  // registration. The raw pointers below serve the same purpose for the objects.
  const auto bound = connect.stub.StubDictionary;
  std::vector<PacketCommand*> before;
  for (auto& c : connect.commands) before.push_back(c.get());
  EXPECT_TRUE(BaseNetworkConnect::RegisterCommand(connect.commands, connect.stub));
  ASSERT_EQ(connect.commands.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(connect.commands[i].get(), before[i]);
  EXPECT_EQ(connect.stub.StubDictionary, bound);
  connect.stub.ProcessReceived<RESServerState>(Packet::ServerState, StubFunctionResult(R"({"ret":0})"), nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RES_ServerState 0"})) << "bound once";

  FixtureStub other;
  // No ZPACKET_COMMAND names this class, so there is nothing to collect for the vector's element
  // type and registration reports false.
  class Nobody : public PacketCommand {};
  std::vector<std::unique_ptr<Nobody>> empty;
  EXPECT_FALSE(BaseNetworkConnect::RegisterCommand(empty, other)) << "no class derives from it";
}

// For function replies the success callback depends on the handler: it runs after a bound handler
// of the right type, and not at all otherwise. Typed results behave differently.
TEST_F(NetworkStubTest, AFunctionReplyReachesItsHandlerThenSuccessAndNobodyWhenUnboundOrUnreadable) {
  std::vector<std::string> seen;
  PacketSuccess<RESServerState> success = [&](const RESServerState& r) {
    seen.push_back("success " + std::to_string(r.ret) + " " + (r.state.close ? "closed" : "open"));
  };
  // Stays open over every dispatch in this test, so the final check also covers the unreadable and
  // unbound replies.
  platform::LogCapture log;
  struct Case {
    const char* json;  // null: the function returned nothing
    std::vector<std::string> calls;
    std::vector<std::string> seen;
  };
  // A nonzero ret is still a reply and counts as success. No result becomes ret 1, a missing state
  // reads as open, and an unknown member is ignored. A ret that is text, or a bare 7 in place of
  // an object, cannot be read into the record, so nobody is called.
  const std::vector<Case> cases = {
      {R"({"ret":10000})", {"RES_ServerState 10000"}, {"success 10000 open"}},
      {nullptr, {"RES_ServerState 1"}, {"success 1 open"}},
      {R"({"ret":0,"state":{"close":true},"extra":5})", {"RES_ServerState 0"}, {"success 0 closed"}},
      {R"({"ret":"ten"})", {}, {}},
      {"7", {}, {}},
  };
  for (const Case& c : cases) {
    Calls().clear();
    seen.clear();
    connect.stub.ProcessReceived<RESServerState>(Packet::ServerState, StubFunctionResult(c.json), success);
    EXPECT_EQ(Calls(), c.calls) << (c.json ? c.json : "no result");
    EXPECT_EQ(seen, c.seen) << (c.json ? c.json : "no result");
  }
  Calls().clear();
  seen.clear();
  connect.stub.ProcessReceived<RESServerState>(Packet::CheckNickname, StubFunctionResult(R"({"ret":0})"), success);
  EXPECT_TRUE(seen.empty()) << "an unbound function reply calls nothing";
  // A handler of another reply type under the number runs nothing either.
  PacketSuccess<RESHellowWorld> other = [&](const RESHellowWorld&) { seen.push_back("other"); };
  // The number is bound, but its handler expects RESServerState. The reply text would fit either
  // record, so it is the type alone that stops the call.
  connect.stub.ProcessReceived<RESHellowWorld>(Packet::ServerState, StubFunctionResult(R"({"ret":0})"), other);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(log.entries().empty()) << "function replies are never logged";
}

// The typed path logs each result and runs the success callback whether or not a handler was
// found, unlike the path for function replies.
TEST_F(NetworkStubTest, ATypedResultIsLoggedReachesAHandlerOfItsExactTypeAndAlwaysSuccess) {
  platform::LogCapture log;
  std::vector<std::string> seen;
  platform::LoginResult login;
  login.PlayerId = "P1";
  connect.stub.ProcessReceived(
      Packet::Login, login, PacketSuccess<platform::LoginResult>([&](const auto& r) { seen.push_back(r.PlayerId); }));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RES_Login P1"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"P1"}));
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].type, platform::LogType::Log);
  EXPECT_EQ(log.entries()[0].message, "Login : " + platform::ToJson(login, true));
  // The line break confirms the indented form independently of the comparison above, which would
  // also hold if ToJson ignored its indent argument.
  EXPECT_NE(log.entries()[0].message.find('\n'), std::string::npos) << "indented, on several lines";

  Calls().clear();
  seen.clear();
  // Unbound, and bound to another type: success still runs, no handler.
  platform::EmptyResult empty;
  // Nothing is bound to LinkPlatform in this stub, while Login, used next, is bound to a handler
  // of LoginResult and is given an objects result. Both must skip the handlers and still reach
  // success.
  connect.stub.ProcessReceived(Packet::LinkPlatform, empty,
                               PacketSuccess<platform::EmptyResult>([&](const auto&) { seen.push_back("link"); }));
  platform::GetObjectsResult objects;
  connect.stub.ProcessReceived(Packet::Login, objects, PacketSuccess<platform::GetObjectsResult>([&](const auto&) {
                                 seen.push_back("objects");
                               }));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(seen, (std::vector<std::string>{"link", "objects"}));
}

// An error goes to one handler only, the packet's own if there is one and RES_Error if not, and
// then to the callback.
TEST_F(NetworkStubTest, AnErrorRunsItsOwnOrTheGeneralHandlerThenTheCallbackAndLogsItsBlock) {
  std::vector<std::string> seen;
  PacketFailure callback = [&](const BackendError& e) { seen.push_back("callback " + e.ErrorName); };
  BackendError error = BackendError::Custom(1058, "NameNotAvailable", "taken");
  // DisplayName gets two details in order to show that messages under one key are grouped: the key
  // is printed once and the second message follows on a line of its own.
  error.AddDetail("DisplayName", "too short").AddDetail("DisplayName", "in use").AddDetail("Other", "x");
  platform::LogCapture log;

  connect.stub.ProcessReceived(Packet::ServerState, error, callback);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RES_ServerStateError NameNotAvailable"}));
  // UpgradeUnit has no error handler here, so the general one takes it. Calls() is not cleared in
  // between, which is why the next check lists both entries.
  connect.stub.ProcessReceived(Packet::UpgradeUnit, error, callback);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RES_ServerStateError NameNotAvailable", "RES_Error NameNotAvailable"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"callback NameNotAvailable", "callback NameNotAvailable"}));

  ASSERT_EQ(log.Count(platform::LogType::Error), 2);
  // Entry 1 is the block for UpgradeUnit, as each error logs exactly one entry. The packet's name
  // stands between two rulers, followed by the error's name and message and then its details.
  EXPECT_EQ(log.entries()[1].message,
            "===================\nUpgradeUnit\n===================\nNameNotAvailable : taken\n"
            "DisplayName : too short\nin use\nOther : x");
  // An error without details ends after its message, with no trailing line break.
  EXPECT_EQ(BaseNetworkStub::PrintPacket(Packet::Login, BackendError::Of(platform::BackendErrorCode::Unknown, "m")),
            "===================\nLogin\n===================\nUnknown : m");

  // Without any error handler the callback does not run.
  FixtureStub bare;
  seen.clear();
  bare.ProcessReceived(Packet::ServerState, error, callback);
  EXPECT_TRUE(seen.empty());
}

// The position of a slot is part of what is checked here, so adding or moving a declaration in the
// game stub means changing the table below in the same way.
TEST(GameStubTest, DeclaresItsFortySixSlotsInOrderWithTheirKinds) {
  Game_S2C::Stub stub;
  const auto& slots = stub.Slots();
  // The base stub's slots come first, so the game's own slots start at index kBaseSlotCount.
  ASSERT_EQ(slots.size(), BaseNetworkStub::kBaseSlotCount + Game_S2C::Stub::kSlotCount);
  EXPECT_EQ(slots[0]->name(), "RES_ServerState");
  EXPECT_EQ(slots[6]->name(), "RES_Error");
  struct Expected {
    const char* name;
    HandlerKind kind;
    std::type_index type;
  };
  using namespace PacketParam;
  // The kind follows the source of the result: Packet for results of direct client calls,
  // PacketCloud for replies of backend functions.
  const HandlerKind T = HandlerKind::Packet, C = HandlerKind::PacketCloud;
  const std::vector<Expected> handlers = {
      {"RES_LoginPlatform", T, typeid(platform::LoginResult)},
      {"RES_LinkPlatform", T, typeid(platform::LoginResult)},
      {"RES_InitUserData", C, typeid(RESInitUserData)},
      {"RES_GetObjects", T, typeid(platform::GetObjectsResult)},
      {"RES_GetUserMainData", C, typeid(RESGetUserMainData)},
      {"RES_GetPlayerProfile", T, typeid(platform::GetPlayerProfileResult)},
      {"RES_Helloworld", C, typeid(RESHellowWorld)},
      {"RES_DungeonEnter", C, typeid(RESDungeonEnter)},
      {"RES_DungeonPersonalResult", C, typeid(RESDungeonPersonalResult)},
      {"RES_DungeonTeamResultWin", C, typeid(RESDungeonTeamResultWin)},
      {"RES_DungeonTeamResultLose", C, typeid(RESDungeonTeamResultLose)},
      {"RES_DungeonResultMultiAds", C, typeid(RESDungeonResultMultiAds)},
      {"RES_GetLeaderboard", T, typeid(platform::GetLeaderboardResult)},
      {"RES_GetLeaderboardAroundPlayer", T, typeid(platform::GetLeaderboardAroundPlayerResult)},
      {"RES_GetContryLeaderboard", T, typeid(platform::GetTitleDataResult)},
      {"RES_RewardAttendance", C, typeid(RESRewardAttendance)},
      {"RES_PurchaseBuilding", C, typeid(RESPurchaseBuilding)},
      {"RES_RewardLevelUp", C, typeid(RESRewardLevelUp)},
      {"RES_AddCurrency", C, typeid(RESAddCurrency)},
      {"RES_PurchaseShopItem", C, typeid(RESPurchaseShopItem)},
      {"RES_UpgradeUnit", C, typeid(RESUpgradeUnit)},
      {"RES_CheckNickname", C, typeid(RESCheckNickname)},
      {"RES_ChangeNickNameComplete", C, typeid(RESChangeNickNameComplete)},
  };
  // The table has 23 rows, and each stands for a reply slot and an error slot, which makes the 46
  // slots.
  ASSERT_EQ(handlers.size() * 2, Game_S2C::Stub::kSlotCount);
  for (size_t i = 0; i < handlers.size(); ++i) {
    // Slots lie in pairs. Row 3, RES_GetObjects, is at 6 past the base slots and its error twin at
    // 7.
    const HandlerSlot& slot = *slots[BaseNetworkStub::kBaseSlotCount + 2 * i];
    const HandlerSlot& twin = *slots[BaseNetworkStub::kBaseSlotCount + 2 * i + 1];
    EXPECT_EQ(slot.name(), handlers[i].name);
    EXPECT_EQ(slot.kind(), handlers[i].kind) << slot.name();
    EXPECT_EQ(slot.resultType(), handlers[i].type) << slot.name();
    EXPECT_EQ(twin.name(), std::string(handlers[i].name) + "Error");
    EXPECT_EQ(twin.kind(), HandlerKind::PacketError) << twin.name();
  }
}

// The numbers are pinned at a few points, so a packet or result code inserted before them that
// shifts the numbering shows up here.
TEST(PacketTest, NamesNumbersAndRecordsReadAsTheBackendWritesThem) {
  EXPECT_EQ(PacketName(Packet::GetObject), "GetObject");
  EXPECT_EQ(static_cast<int>(Packet::GetObject), 10);
  EXPECT_EQ(PacketName(Packet::DungeonPersonalResult), "DungeonPersonalResult");
  EXPECT_EQ(static_cast<int>(Packet::UpgradeUnit), 30);
  EXPECT_EQ(static_cast<int>(PacketResult::FailNickLength), 10104);

  // Only ret is given. The missing gold and the nested main record keep their zero defaults, so a
  // refusal can be read without the rest of the reply.
  auto reply = platform::FromJson<PacketParam::RESDungeonPersonalResult>(R"({"ret":10000})");
  ASSERT_TRUE(reply) << reply.message();
  EXPECT_EQ(reply->result(), PacketResult::FailLackOfGold);
  EXPECT_EQ(reply->gold, 0);
  EXPECT_EQ(reply->main.level, 0);

  // The reward type arrives as a number and becomes the enum value, here 2 for Trophy. The amount
  // has a fraction because a reader that cut it to an integer would give 5.
  auto shop = platform::FromJson<PacketParam::RESPurchaseShopItem>(
      R"({"ret":0,"rewards":[{"type":2,"itemKey":"","amount":5.5}]})");
  ASSERT_TRUE(shop) << shop.message();
  ASSERT_EQ(shop->rewards.size(), 1u);
  EXPECT_EQ(shop->rewards[0].type, Zindle::Table::RewardType::Trophy);
  EXPECT_FLOAT_EQ(shop->rewards[0].amount, 5.5f);
}

}  // namespace
