// The friend match popups on worlds of one in-process room server: the host
// popup's room under a fresh code, a guest joining it by that code, a code of
// the other match kind not found, a full room, two hosts drawing one number,
// the host's start opening the room to eight and both going on to the match
// loading, and the guest taking over as host when the host leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomLobby.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/World.h"
#include "platform/room/Room.h"
#include "platform/room/RoomClient.h"
#include "ui/GameUI.h"
#include "ui/popups/friend/UIMatchFriendAttendPopup.h"
#include "ui/popups/friend/UIMatchFriendGuestPopup.h"
#include "ui/popups/friend/UIMatchFriendMasterPopup.h"
#include "ui/popups/friend/UIMatchFriendPopup.h"
#include "ui/popups/match/UIMatchLoadingPopup.h"

namespace friendtest {

// Kept in a slot of the current world, not in a global, so the three worlds of one process each
// collect their own toasts.
struct Toasts {
  std::vector<std::string> texts;
};

// Plays the lobby screen: a message sent under a popup's route reaches OnEvent, and the registry
// opens the popup registered for it on this state. The tests therefore open popups through the
// same table that RegisterGameUI fills.
struct Lobby : Zindle::BaseUIState {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Popup.MatchFriend" gives 0, while "OnToast" gives npos and is left to the base class.
    if (msg.Msg.rfind("Popup.", 0) == 0)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
  }
};

// A sub state beside the lobby that only listens: it notes the text of each toast event, so a test
// can check what the player was told without any toast view.
struct Earshot : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    ToastParam toast;
    // The cast is tried for "OnToast" alone and must succeed before the text is stored, so a toast
    // event with another kind of parameter leaves no entry.
    if (msg.Msg == "OnToast" && Zindle::TryCast(msg.InParams, toast))
      platform::World::Current().Slot<Toasts>().texts.push_back(toast.text);
  }
};

}  // namespace friendtest

namespace {

using Zindle::Table::MatchType;

class FriendPopupsTest : public ::testing::Test {
 protected:
  // Runs `f` with the given world as the current one, so Instance() and Current() inside it mean
  // that world's objects. The result passes through unchanged, references included. Calls nest, as
  // Top and LobbyOf do for the same world.
  template <class F>
  decltype(auto) In(size_t world, F&& f) {
    return h->world(world).Do(std::forward<F>(f));
  }
  // Starts three worlds on one server and brings each to the lobby. The backend reads the same
  // content directory as the worlds, so both sides agree on the data.
  void SetUp() override {
    harness::HarnessOptions o;
    for (const char* name : {"A", "B", "C"}) o.worlds.push_back(harness::WorldSpec(name));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (size_t i = 0; i < h->size(); ++i)
      In(i, [] {
        ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
        ASSERT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
        UIManager::Instance()->OnChangeScene(SceneType::Lobby);
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        // All worlds begin with the same match kind, which is what lets a guest find a host's room
        // by code. A test that needs a miss changes the kind on one world.
        Data::Game::Dungeon()->matchType = MatchType::Personal;
        // Fills the routes that Lobby::OnEvent asks the registry for, so it has to run before a
        // test sends the first "Popup." message.
        RegisterGameUI();
        Zindle::UIStateManager::Instance()->SetNextStateImmediately<friendtest::Lobby>();
        Zindle::UIStateManager::Instance()->AddSubStateImmediately<friendtest::Earshot>();
      });
  }
  // Null when the current state is not a friendtest::Lobby. Top and IsOpen use the result
  // directly, so they are for worlds whose current state is still the one set in SetUp.
  std::shared_ptr<friendtest::Lobby> LobbyOf(size_t world) {
    return In(world, [] {
      return std::dynamic_pointer_cast<friendtest::Lobby>(Zindle::UIStateManager::Instance()->GetCurState());
    });
  }
  // The current popup as a `T`, or null when another popup or none is on top; callers check before
  // using it.
  template <class T>
  std::shared_ptr<T> Top(size_t world) {
    return In(world, [&] { return LobbyOf(world)->GetCurrentPopupState<T>(); });
  }
  template <class T>
  bool IsOpen(size_t world) {
    return In(world, [&] { return LobbyOf(world)->IsCurrentPopupState(Zindle::StateType::Of<T>()); });
  }
  // Steps all worlds until the condition holds or the time runs out, and reports `what` on
  // failure. ASSERT needs a function returning void, which is why Host and Join, which return a
  // popup, use EXPECT and a null result instead.
  void Step(const std::function<bool()>& until, const char* what, double seconds = 10) {
    auto r = h->StepUntil(until, seconds, what);
    ASSERT_TRUE(r) << r.failure;
  }
  // The friend popup, then the host popup, up to its room code.
  std::shared_ptr<UIMatchFriendMasterPopupState> Host(size_t world) {
    // Opening a popup by its route takes effect within the call, so the popup can be fetched on
    // the next line without stepping the worlds.
    In(world, [] { Zindle::UIStateManager::Send(UIMatchFriendPopupState::ROUTE); });
    auto friends = Top<UIMatchFriendPopupState>(world);
    EXPECT_TRUE(friends && friends->View);
    // EXPECT only records the failure, so the null return is what keeps the click below from going
    // through a missing view.
    if (!friends || !friends->View) return nullptr;
    In(world, [&] { friends->View->OnCreateRoomClick(); });
    auto host = Top<UIMatchFriendMasterPopupState>(world);
    EXPECT_TRUE(host && host->View);
    if (!host) return nullptr;
    // The code comes only after an exchange with the room server, so the worlds must be stepped.
    // The condition runs outside any world and has to enter its own through In.
    auto r = h->StepUntil([&] { return In(world, [&] { return !host->Model->roomCode.empty(); }); }, 10, "the code");
    EXPECT_TRUE(r) << r.failure;
    return host;
  }
  // The join popup with `code` typed and confirmed.
  std::shared_ptr<UIMatchFriendAttendPopupState> Join(size_t world, const std::string& code) {
    // Goes straight to the join popup, without the friend popup before it. It returns right after
    // the confirm click and does not wait for an outcome, so the caller can watch the join in
    // progress, a toast or the guest popup.
    In(world, [] { Zindle::UIStateManager::Send(UIMatchFriendAttendPopupState::ROUTE); });
    auto join = Top<UIMatchFriendAttendPopupState>(world);
    EXPECT_TRUE(join && join->View && join->View->inputField);
    if (!join || !join->View) return nullptr;
    In(world, [&] {
      join->View->inputField->SetText(code);
      join->View->OnConfirmClick();
    });
    return join;
  }
  // Returns a copy, so a list already fetched does not change while later steps add toasts.
  std::vector<std::string> ToastsOf(size_t world) {
    return In(world, [] { return platform::World::Current().Slot<friendtest::Toasts>().texts; });
  }
  // Looks the key up in world 0 even when the result is compared with another world's toast; the
  // worlds are set up alike from one content directory.
  std::string Text(const char* key) {
    return In(0, [&] { return LocalizeManager::Localize(key); });
  }
  // Counts the player slots whose connected mark is switched on; each true adds 1, so a host alone
  // with one guest gives 2.
  int Connected(const std::vector<platform::Ref<UIMatchPlayerElement>>& slots) {
    int n = 0;
    for (const auto& slot : slots) n += slot->goConnect->activeSelf();
    return n;
  }

  // Owns the worlds and the server. GoogleTest builds a new fixture for each test, so no room,
  // toast or random state carries over from one test to the next.
  std::unique_ptr<harness::GameHarness> h;
};

// World 0 hosts, world 1 is the guest and world 2 is the player of the other match kind. The steps
// build on each other: the start button needs the guest, and the match loading needs the start.
TEST_F(FriendPopupsTest, AGuestJoinsByTheHostsCodeTheOtherKindMissesItAndTheStartOpensTheRoomToEight) {
  auto host = Host(0);
  ASSERT_TRUE(host && host->View);
  // Copied, because the last checks compare the match room's name with it long after the host
  // popup has closed.
  const std::string code = host->Model->roomCode;
  EXPECT_EQ(host->View->textRoomCode->text(), code);
  // The code is drawn with Range(1, 999999), whose upper end is excluded, so 999998 is the highest
  // possible. A code that does not begin with a number would make stoi throw and fail the test.
  const int n = std::stoi(code);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 999998);
  // A host alone cannot start: the disabled twin of the button shows in its place until a second
  // player is in.
  EXPECT_FALSE(host->View->goStartButton->activeSelf());
  EXPECT_TRUE(host->View->goStartDisableButton->activeSelf());
  EXPECT_EQ(
      In(0, [] { return platform::room::RoomClient::Current().CurrentRoom()->CustomProperties().at("C1").ToString(); }),
      "Friend");

  auto join = Join(1, code);
  ASSERT_TRUE(join);
  // The click only begins the join, so the test first waits for it to be under way; the lock can
  // be seen only between this point and the guest popup.
  Step([&] { return In(1, [&] { return join->View->IsJoining(); }); }, "the join");
  EXPECT_TRUE(join->IsLockClose()) << "locked while joining";
  Step([&] { return IsOpen<UIMatchFriendGuestPopupState>(1); }, "the guest popup");
  // The lock must be released even though the guest popup is now on top; the shared pointer keeps
  // the join state readable.
  EXPECT_FALSE(join->IsLockClose());
  auto guest = Top<UIMatchFriendGuestPopupState>(1);
  ASSERT_TRUE(guest && guest->View);
  // Host and guest hear of each other through separate messages, so each side's list is waited for
  // in its own world.
  Step([&] { return In(1, [&] { return Connected(guest->View->elements) == 2; }); }, "the guest lists both");
  Step([&] { return In(0, [&] { return host->View->goStartButton->activeSelf(); }); }, "the host's start");
  EXPECT_EQ(In(0, [&] { return Connected(host->View->elements); }), 2);
  EXPECT_FALSE(host->View->goStartDisableButton->activeSelf());

  // A team racer looks in the team rooms only.
  In(2, [] { Data::Game::Dungeon()->matchType = MatchType::Team; });
  ASSERT_TRUE(Join(2, code));
  Step([&] { return !ToastsOf(2).empty(); }, "C's toast");
  // Comparing the whole list also checks that the failed join raised exactly one toast.
  EXPECT_EQ(ToastsOf(2), std::vector<std::string>{Text("LOC_Toast_6")});
  EXPECT_FALSE(In(2, [] { return platform::room::RoomClient::Current().InRoom(); }));

  // The back key leaves host and guest open.
  In(0, [] { Zindle::UIStateManager::Send("ClosePopup"); });
  In(1, [] { Zindle::UIStateManager::Send("ClosePopup"); });
  EXPECT_TRUE(IsOpen<UIMatchFriendMasterPopupState>(0));
  EXPECT_TRUE(IsOpen<UIMatchFriendGuestPopupState>(1));

  In(0, [&] { host->View->OnConfirmClick(); });
  // The start travels as a room property. The guest's side is polled, since the host seeing its
  // own change would not show that it had been sent on.
  Step(
      [&] {
        return In(1, [] {
          auto* room = platform::room::RoomClient::Current().CurrentRoom();
          return room && room->CustomProperties().count(RoomProperty::Room::FriendRoomStart) > 0;
        });
      },
      "the start reaches the guest");
  // With eight places, open and visible, the room can still take in more players while the two
  // friends wait.
  In(0, [] {
    auto* room = platform::room::RoomClient::Current().CurrentRoom();
    EXPECT_EQ(room->MaxPlayers(), 8);
    EXPECT_TRUE(room->IsOpen());
    EXPECT_TRUE(room->IsVisible());
  });
  EXPECT_FALSE(IsOpen<UIMatchFriendMasterPopupState>(0)) << "the callbacks clear the popups";
  EXPECT_FALSE(IsOpen<UIMatchFriendGuestPopupState>(1));
  // Both go on to the match loading, in the room turned into a match room of eight.
  for (size_t world : {0, 1}) {
    // Adds the world's number to failure messages, which would otherwise read the same for host
    // and guest.
    SCOPED_TRACE(world);
    Step([&] { return IsOpen<UIMatchLoadingPopupState>(world); }, "the match loading");
    Step(
        [&] {
          return In(world, [] {
            auto* room = platform::room::RoomClient::Current().CurrentRoom();
            return room && room->CustomProperties().at(RoomFilter::C1).ToString() == RoomFilter::C1Match;
          });
        },
        "a match room");
    // The name is still the friend code and both players are inside, so the room was converted in
    // place; a newly made match room would fail here.
    In(world, [&] {
      auto* room = platform::room::RoomClient::Current().CurrentRoom();
      EXPECT_EQ(room->name(), code);
      EXPECT_EQ(room->MaxPlayers(), 8);
      EXPECT_EQ(room->PlayerCount(), 2);
    });
  }
}

// The guest popup has to give way to a host popup on the existing room, and that popup must then
// work like one opened by the friend popup.
TEST_F(FriendPopupsTest, WhenTheHostLeavesTheGuestHostsTheSameRoom) {
  auto host = Host(0);
  ASSERT_TRUE(host && host->View);
  const std::string code = host->Model->roomCode;
  ASSERT_TRUE(Join(1, code));
  Step([&] { return IsOpen<UIMatchFriendGuestPopupState>(1); }, "the guest popup");
  Step([&] { return In(0, [&] { return host->View->goStartButton->activeSelf(); }); }, "the host's start");

  // The close button really leaves, unlike the back key, which the host popup ignores.
  In(0, [&] { host->View->OnCloseClick(); });
  Step([&] { return IsOpen<UIMatchFriendMasterPopupState>(1); }, "B's host popup");
  auto taken = Top<UIMatchFriendMasterPopupState>(1);
  ASSERT_TRUE(taken && taken->View);
  // The popup may be open before its code is filled in, so the code gets a wait of its own.
  Step([&] { return In(1, [&] { return taken->Model->roomCode == code; }); }, "the room's code");
  // Waits for no condition on purpose: it gives an unwanted follow-up, such as creating another
  // room, time to happen before the checks below.
  h->StepSeconds(3);
  In(1, [&] {
    auto& client = platform::room::RoomClient::Current();
    ASSERT_TRUE(client.InRoom());
    EXPECT_EQ(client.CurrentRoom()->name(), code) << "the same room, no new one";
    EXPECT_TRUE(client.LocalPlayer()->IsMasterClient());
    EXPECT_EQ(taken->View->textRoomCode->text(), code);
    EXPECT_FALSE(taken->View->goStartButton->activeSelf()) << "alone again";
    // The popup taken over is locked, just as the original host's popup withstands the back key.
    EXPECT_TRUE(taken->IsLockClose());
  });
  EXPECT_FALSE(IsOpen<UIMatchFriendGuestPopupState>(1));

  // A friend joining the code finds B's room, and B may start.
  ASSERT_TRUE(Join(2, code));
  Step([&] { return IsOpen<UIMatchFriendGuestPopupState>(2); }, "C's guest popup");
  Step([&] { return In(1, [&] { return taken->View->goStartButton->activeSelf(); }); }, "B's start");
}

// World 0 makes the room through the room client, not through the popup, because only then can the
// test choose its size and name.
TEST_F(FriendPopupsTest, AFullRoomToastsAndUnlocksAndAnEmptyCodeAsksForOne) {
  // The call only begins the connection; the room may be created once the client reports that it
  // is ready, hence the wait on the next line.
  ASSERT_TRUE(In(0, [] { return platform::room::RoomClient::Current().ConnectUsingSettings(); }));
  Step([&] { return In(0, [] { return platform::room::RoomClient::Current().IsConnectedAndReady(); }); }, "A ready");
  ASSERT_TRUE(In(0, [] {
    platform::room::RoomOptions options;
    // The creator takes the single place, so world 1 meets a room with one of one players in it.
    options.maxPlayers = 1;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))},
                                    {RoomFilter::C1, platform::room::Value(std::string(RoomFilter::C1Friend))}};
    // Names both properties for the lobby as well, so that clients looking through the room list
    // can tell the room's kind.
    options.customRoomPropertiesForLobby = {RoomFilter::C0, RoomFilter::C1};
    // A friend code is simply the room's name, so typing 4242 in the join popup looks for this
    // room.
    return platform::room::RoomClient::Current().CreateRoom("4242", options, RoomLobby::Lobby());
  }));
  Step([&] { return In(0, [] { return platform::room::RoomClient::Current().InRoom(); }); }, "A in");

  auto join = Join(1, "4242");
  ASSERT_TRUE(join);
  Step([&] { return !ToastsOf(1).empty(); }, "B's toast");
  EXPECT_EQ(ToastsOf(1), std::vector<std::string>{Text("LOC_Toast_4")});
  // After a refused join the popup must be usable again, and the next step relies on that by
  // typing into the same popup.
  EXPECT_FALSE(join->IsLockClose());
  EXPECT_FALSE(IsOpen<UIMatchFriendGuestPopupState>(1));

  In(1, [&] {
    join->View->inputField->SetText("");
    join->View->OnConfirmClick();
  });
  h->StepRounds(3);
  // The list still holds the toast about the full room, so only the last entry belongs to the
  // empty code.
  EXPECT_EQ(ToastsOf(1).back(), Text("LOC_Toast_5"));
  In(1, [] { Zindle::UIStateManager::Send("ClosePopup"); });
  EXPECT_FALSE(IsOpen<UIMatchFriendAttendPopupState>(1)) << "the back key closes the join popup";
}

// World 1 gets world 0's random state before either has drawn, so both would pick the same code.
// The first host's room exists by the time the second one draws, which forces the second to draw
// again.
TEST_F(FriendPopupsTest, TwoHostsDrawingOneNumberGetDifferentNames) {
  const auto state = In(0, [] { return platform::World::Current().random().state(); });
  In(1, [&] { platform::World::Current().random().SetState(state); });
  auto first = Host(0);
  ASSERT_TRUE(first);
  auto second = Host(1);
  ASSERT_TRUE(second);
  EXPECT_NE(first->Model->roomCode, second->Model->roomCode);
  // The second's first draw was the first's code.
  platform::EngineRandom replay;
  // Confirms the premise: the first number drawn from the shared state is the first host's code,
  // so nothing else used the generator beforehand and the second host did run into a taken number.
  replay.SetState(state);
  EXPECT_EQ(std::to_string(replay.Range(1, 999999)), first->Model->roomCode);
}

TEST_F(FriendPopupsTest, ACreationThatFailsLaterDrawsANewCode) {
  // Rooms of the other match kind hold the host's first two draws: not in
  // its list, so only the creation finds them taken.
  const auto state = In(0, [] { return platform::World::Current().random().state(); });
  // Works on a copy of the state, so the host's own generator is not advanced and its popup will
  // draw these same three numbers.
  platform::EngineRandom replay;
  replay.SetState(state);
  std::vector<std::string> draws;
  for (int i = 0; i < 3; ++i) draws.push_back(std::to_string(replay.Range(1, 999999)));
  // A client can be in one room at a time, so two worlds hold one number each: world 1 takes
  // draws[0] and world 2 takes draws[1].
  for (size_t world : {1, 2}) {
    ASSERT_TRUE(In(world, [] { return platform::room::RoomClient::Current().ConnectUsingSettings(); }));
    Step([&] { return In(world, [] { return platform::room::RoomClient::Current().IsConnectedAndReady(); }); },
         "ready");
    ASSERT_TRUE(In(world, [&] {
      platform::room::RoomOptions options;
      // The team kind hides these rooms from a host of the personal kind, whereas a room's name
      // must be unique across both.
      options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Team))},
                                      {RoomFilter::C1, platform::room::Value(std::string(RoomFilter::C1Friend))}};
      options.customRoomPropertiesForLobby = {RoomFilter::C0, RoomFilter::C1};
      return platform::room::RoomClient::Current().CreateRoom(draws[world - 1], options, RoomLobby::Lobby());
    }));
    Step([&] { return In(world, [] { return platform::room::RoomClient::Current().InRoom(); }); }, "taken");
  }
  auto host = Host(0);
  ASSERT_TRUE(host);
  // Two creations are refused and the third draw goes through; the checks after it show that the
  // player sees no toast and keeps the popup.
  EXPECT_EQ(host->Model->roomCode, draws[2]);
  EXPECT_TRUE(ToastsOf(0).empty());
  EXPECT_TRUE(IsOpen<UIMatchFriendMasterPopupState>(0));
}

}  // namespace
