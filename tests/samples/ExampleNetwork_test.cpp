// The example network template: with the shipped commands nothing is bound;
// commands that mark their handlers get them filed by packet, results go to
// the handler of their arity, errors to the packet's error handler or Error's,
// and a second handler for one packet is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/Log.h"
#include "samples/network/ExampleNetworkManager.h"

namespace samplenetworktest {

using namespace Zindle::Demo;

// The handlers of the test commands append here, and the tests compare the whole vector, so a
// missing, extra or misordered call fails just as a wrong name does.
struct Journal {
  std::vector<std::string> calls;
};
// The list lives in a slot of the current world, so a world must be current before a handler runs
// or a test reads it. The error test relies on this: its second case builds a new world and
// expects one entry, although the first case has recorded one as well.
inline Journal& J() { return platform::World::Current().Slot<Journal>(); }

// Both entries point at the same handler, but only the first carries a mark. The second passes
// std::nullopt and must not be filed, which is why the registration test expects a single result
// handler.
class LoginCommand : public ExamplePacketGame {
 public:
  LoginCommand()
      : ExamplePacketGame("LoginCommand",
                          {ExamplePacketMethod::Of("RES_Login", ExamplePacketCommandAttribute(ExamplePacket::Login),
                                                   &LoginCommand::OnLogin),
                           ExamplePacketMethod::Of("Unmarked", std::nullopt, &LoginCommand::OnLogin)}) {}
  // The recorded text is the name under which the method is listed, not the name of the C++
  // method.
  void OnLogin(const PacketResult&) { J().calls.push_back("RES_Login"); }
};

class ErrorCommand : public ExamplePacketGame {
 public:
  ErrorCommand()
      : ExamplePacketGame("ErrorCommand", {ExamplePacketMethod::Of(
                                              "RES_Error", ExamplePacketCommandErrorAttribute(ExamplePacket::Error),
                                              &ErrorCommand::OnError)}) {}
  // The error text is recorded with the name so that a test can tell which error arrived: a
  // Timeout error gives "RES_Error Timeout".
  void OnError(const PacketResultError& e) { J().calls.push_back("RES_Error " + e.Error()); }
};

// Lists two marks to show which one counts. SlottedStub declares a slot for RES_LoginError2 but
// none for RES_LoginError, so this command works only if the Login mark is the one taken.
class LoginErrorCommand : public ExamplePacketGame {
 public:
  LoginErrorCommand()
      : ExamplePacketGame(
            "LoginErrorCommand",
            {ExamplePacketMethod::Of("RES_LoginError", ExamplePacketCommandErrorAttribute(ExamplePacket::Error),
                                     &LoginErrorCommand::OnError),
             // The later mark wins, as with the attribute scan.
             ExamplePacketMethod::Of("RES_LoginError2", ExamplePacketCommandErrorAttribute(ExamplePacket::Login),
                                     &LoginErrorCommand::OnError)}) {}
  void OnError(const PacketResultError& e) { J().calls.push_back("RES_LoginError " + e.Error()); }
};

// Marks a second error handler for Error.
class SecondErrorCommand : public ExamplePacketGame {
 public:
  // The name differs from RES_Error and has its own slot in SlottedStub, so a refusal can only
  // come from the packet being taken, not from a clash of names.
  SecondErrorCommand()
      : ExamplePacketGame(
            "SecondErrorCommand",
            {ExamplePacketMethod::Of("RES_Error2", ExamplePacketCommandErrorAttribute(ExamplePacket::Error),
                                     &SecondErrorCommand::OnError)}) {}
  void OnError(const PacketResultError&) { J().calls.push_back("RES_Error2"); }
};

// A result handler under a slot that takes errors.
class MisfitCommand : public ExamplePacketGame {
 public:
  // The mark and the handler agree with each other here, as both are for a plain result. The clash
  // is with the slot RES_Misfit, which SlottedStub declares as RES_PacketError.
  MisfitCommand()
      : ExamplePacketGame("MisfitCommand",
                          {ExamplePacketMethod::Of("RES_Misfit", ExamplePacketCommandAttribute(ExamplePacket::Error),
                                                   &MisfitCommand::OnResult)}) {}
  void OnResult(const PacketResult&) {}
};

// A stub that declares the slots the test commands fill.
struct SlottedStub : ExampleNetworkStubGame {
  // A slot's name has to equal the first argument of the matching ExamplePacketMethod::Of, and its
  // type fixes the handler signature it takes. A new test command needs its slot added here.
  SlottedStub() {
    DeclareSlot<RES_Packet1>("RES_Login");
    DeclareSlot<RES_PacketError>("RES_Error");
    DeclareSlot<RES_PacketError>("RES_LoginError2");
    DeclareSlot<RES_PacketError>("RES_Error2");
    DeclareSlot<RES_PacketError>("RES_Misfit");
    // None of the test commands fills this slot. It stands for the invocation hooks, which
    // InitStub treats apart from the handler slots.
    DeclareSlot<RES_Packet1>("AfterRmiInvocation");
  }
};

}  // namespace samplenetworktest

namespace Zindle::Demo {
namespace {

using namespace samplenetworktest;

TEST(ExampleNetwork, TheShippedCommandsRegisterAndBindNothing) {
  test::TestWorld w;
  // Initialize has to run first, since the Entry and Game connections are dereferenced on the next
  // lines.
  ExampleNetworkManager::Instance()->Initialize();
  ExampleNetworkConnectEntry& entry = *ExampleNetworkManager::Instance()->Entry;
  ExampleNetworkConnectGame& game = *ExampleNetworkManager::Instance()->Game;
  // Both lists are optionals, so they are asserted before the checks below dereference them.
  ASSERT_TRUE(entry.PacCommands);
  ASSERT_TRUE(game.PacCommands);
  EXPECT_EQ(entry.PacCommands->size(), 7u);
  EXPECT_EQ(game.PacCommands->size(), 10u);
  EXPECT_EQ(entry.PacCommands->front()->Name(), "Entry_Login");
  EXPECT_EQ(game.PacCommands->back()->Name(), "PacketGame_PurchaseItem");
  // Empty names on both sides mean that the command has neither a marked result handler nor a
  // marked error handler, which explains the empty dictionaries checked next.
  for (const auto& command : *game.PacCommands) {
    EXPECT_EQ(command->Fun(), "");
    EXPECT_EQ(command->FunError(), "");
  }
  for (ExampleBaseNetworkStub* stub : {entry.BaseStub(), game.BaseStub()}) {
    EXPECT_TRUE(stub->StubDictionary.empty());
    EXPECT_TRUE(stub->StubErrorDictionary.empty());
  }
  // A second registration over the same list is done already.
  const ExamplePacketGame* first = game.PacCommands->front().get();
  EXPECT_TRUE(game.RegisterCommand(game.PacCommands, *game.Stub));
  EXPECT_EQ(game.PacCommands->front().get(), first);
  // A module with no command of the connection's kind registers nothing.
  ExamplePacketModule entryOnly;
  // Entry_Login belongs to the entry connection, so the game connection built on this module finds
  // no command to take and reports false.
  entryOnly.Add<Entry_Login>();
  ExampleNetworkConnectGame none(entryOnly);
  std::optional<std::vector<std::unique_ptr<ExamplePacketGame>>> list;
  EXPECT_FALSE(none.RegisterCommand(list, *none.Stub));
}

TEST(ExampleNetwork, APacketWithoutAHandlerIsLoggedByNameAndDropped) {
  test::TestWorld w;
  ExampleNetworkManager::Instance()->Initialize();
  // Capture starts after Initialize, so nothing logged during the setup can count towards the
  // single entry expected below.
  platform::LogCapture log(false);
  ExampleNetworkManager::Instance()->GameProxy()->ProcessSend(ExamplePacket::Login, PacketResult());
  ASSERT_EQ(log.entries().size(), 1u);
  // The message is the packet's name and a separator; a default PacketResult adds no text after
  // it.
  EXPECT_EQ(log.entries()[0].message, "Login : ");
  EXPECT_TRUE(J().calls.empty());
}

TEST(ExampleNetwork, MarkedHandlersAreFiledByPacketAndCalledWithTheirArity) {
  test::TestWorld w;
  ExamplePacketModule module;
  module.Add<LoginCommand>().Add<ErrorCommand>();
  ExampleNetworkConnectGame connect(module);
  EXPECT_TRUE(connect.Stub->StubDictionary.empty());  // the shipped stub has no slots
  // Registration takes the stub as an argument, so the test can pass one with slots in place of
  // the connection's own.
  SlottedStub stub;
  std::optional<std::vector<std::unique_ptr<ExamplePacketGame>>> list;
  ASSERT_TRUE(connect.RegisterCommand(list, stub));
  EXPECT_EQ(list->front()->Fun(), "RES_Login");
  // Login's result handler and Error's error handler go into separate dictionaries, hence one
  // entry in both, while the unmarked method adds none.
  EXPECT_EQ(stub.StubDictionary.size(), 1u);
  EXPECT_EQ(stub.StubErrorDictionary.size(), 1u);
  EXPECT_NE(stub.GetDelegate<RES_Packet1>(ExamplePacket::Login), nullptr);
  // The lookup needs both the packet and the arity to match. Login has a one-result handler, so
  // asking for the two-result form gives null.
  EXPECT_EQ(stub.GetDelegate<RES_Packet2>(ExamplePacket::Login), nullptr);
  // Error is filed too, but as an error handler, so a lookup for a result handler does not find
  // it.
  EXPECT_EQ(stub.GetDelegate<RES_Packet1>(ExamplePacket::Error), nullptr);

  stub.ProcessReceived(ExamplePacket::Login, PacketResult());
  stub.ProcessReceived(ExamplePacket::Login, PacketResult(), PacketResult());  // no two-result handler
  EXPECT_EQ(J().calls, (std::vector<std::string>{"RES_Login"}));

  // InitStub empties the handler slots but the invocation hooks'.
  ExampleBaseNetworkConnect::InitStub(stub);
  // The dereferenced value is the handler itself, now empty. The next line looks at the pointer
  // instead, which std::get_if makes null when the variant holds another alternative, so it shows
  // that the slot kept its type and can be filled again.
  EXPECT_FALSE(*std::get_if<RES_Packet1>(&stub.FindSlot("RES_Login")->handler));
  EXPECT_NE(std::get_if<RES_Packet1>(&stub.FindSlot("RES_Login")->handler), nullptr);  // same shape
}

TEST(ExampleNetwork, AnErrorGoesToItsPacketsHandlerElseToErrorsAndIsPrinted) {
  // The first case has only Error's handler, so a Login error falls back to it. The second adds a
  // handler for Login, which must then be the only one called, with Error's staying silent.
  const struct {
    bool loginHandler;
    const char* reached;
  } cases[] = {{false, "RES_Error Timeout"}, {true, "RES_LoginError Timeout"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reached);
    // The world is built inside the loop so that the journal starts empty for both cases.
    test::TestWorld w;
    ExamplePacketModule module;
    module.Add<ErrorCommand>();
    if (c.loginHandler) module.Add<LoginErrorCommand>();
    ExampleNetworkConnectGame connect(module);
    SlottedStub stub;
    std::optional<std::vector<std::unique_ptr<ExamplePacketGame>>> list;
    ASSERT_TRUE(connect.RegisterCommand(list, stub));
    // Created after registration, so that only the errors logged while the packet is processed are
    // counted.
    platform::LogCapture log;
    // The third argument is a keyed list of details. It is printed as the key on one line and its
    // values on a line each, after the line with the code and the message.
    stub.ProcessReceived(ExamplePacket::Login,
                         PacketResultError("Timeout", "the server took too long", {{"retry", {"later", "soon"}}}));
    EXPECT_EQ(J().calls, (std::vector<std::string>{c.reached}));
    ASSERT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_EQ(
        log.entries().back().message,
        "===================\nLogin\n===================\nTimeout : the server took too long\nretry : \nlater\nsoon");
  }
  // With no handler at all the error is only printed.
  test::TestWorld w;
  ExampleNetworkManager::Instance()->Initialize();
  platform::LogCapture log;
  ExampleNetworkManager::Instance()->EntryProxy()->ProcessSend(ExamplePacket::Error, PacketResultError("E", "m"));
  // Only the opening of the report is given here; the full layout is checked in the loop above.
  EXPECT_EQ(log.Count(platform::LogType::Error, "===================\nError\n"), 1);
  EXPECT_TRUE(J().calls.empty());
}

TEST(ExampleNetwork, ASecondHandlerForOnePacketAndAMisfitAreRefusedAtRegistration) {
  test::TestWorld w;
  ExamplePacketModule module;
  // The order of the Add calls decides the outcome: ErrorCommand comes first and takes Error, so
  // SecondErrorCommand is the one refused.
  module.Add<ErrorCommand>().Add<SecondErrorCommand>().Add<MisfitCommand>();
  ExampleNetworkConnectGame connect(module);
  SlottedStub stub;
  std::optional<std::vector<std::unique_ptr<ExamplePacketGame>>> list;
  platform::LogCapture log;
  // Refusing single handlers does not fail the registration as a whole; it still returns true and
  // leaves its traces in the log.
  ASSERT_TRUE(connect.RegisterCommand(list, stub));
  EXPECT_EQ(
      log.Count(platform::LogType::Error, "SecondErrorCommand.RES_Error2 is refused: Error has its error handler"), 1);
  EXPECT_EQ(log.Count(platform::LogType::Error, "MisfitCommand.RES_Misfit does not fit"), 1);
  EXPECT_EQ(stub.StubErrorDictionary.size(), 1u);
  // The misfit was marked as a result handler, so this is where it would have landed had it been
  // accepted.
  EXPECT_TRUE(stub.StubDictionary.empty());
  stub.ProcessReceived(ExamplePacket::Error, PacketResultError("E", "m"));
  EXPECT_EQ(J().calls, (std::vector<std::string>{"RES_Error E"}));  // the first one stays
}

TEST(ExampleNetwork, SettingTheCurrentConnectionDisconnectsTheOldOneAndConnectsTheNew) {
  // Declared before the world so that it is destroyed after it, and the directory is still there
  // while the world shuts down.
  test::TempDir dir;
  platform::World world(test::OptionsFor(dir.path()));
  // The scope makes this world current, so it has to be in place before the manager is fetched.
  platform::World::Scope scope(world);
  ExampleNetworkManager* manager = ExampleNetworkManager::Instance();
  manager->Initialize();
  // The flag is used as a probe. Connecting clears it, so setting it by hand and finding it false
  // afterwards proves that a connect took place.
  manager->Entry->isNetworkComplete = true;
  manager->ConnectEntry();
  EXPECT_EQ(manager->Current(), manager->Entry.get());
  EXPECT_FALSE(manager->Entry->isNetworkComplete);  // connecting resets it
  manager->Entry->isNetworkComplete = true;
  manager->ConnectEntry();  // the entry connection is current already
  // Still true, so ConnectEntry did nothing: it does not reconnect when its connection is already
  // the current one.
  EXPECT_TRUE(manager->Entry->isNetworkComplete);
  // SetCurrent has no such shortcut, and callers who pass the current connection again do reset
  // it.
  manager->SetCurrent(manager->Entry.get());  // the same one again: disconnected and connected
  EXPECT_FALSE(manager->Entry->isNetworkComplete);
  manager->ConnectGame();
  EXPECT_EQ(manager->Current(), manager->Game.get());
  // Null is a valid argument and leaves the manager without a current connection.
  manager->SetCurrent(nullptr);
  EXPECT_EQ(manager->Current(), nullptr);
}

}  // namespace
}  // namespace Zindle::Demo
