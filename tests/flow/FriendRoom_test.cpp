// Friend rooms: the host's room found by its code in the friend room list,
// every friend on Blue in a team room, the host popup only for the new master
// when the host leaves, the host's start clearing every member's popups for
// the match-loading popup, and, once the room is a quick-match room, a
// stranger's quick match joining it (on Red).
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchRound.h"
#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomLobby.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"

namespace {

using flowtest::MatchRound;
using harness::HarnessWorld;
using V = platform::room::Value;
using Global = Zindle::GlobalStateManager;

constexpr const char* kCode = "482913";
const std::string kFriendFilter = "C0 = 'Team' AND C1 = 'Friend'";

// The last friend room list the screens heard.
class RoomLists : public Zindle::BaseUISubState<> {
 public:
  std::vector<platform::room::RoomInfo> last;
  int heard = 0;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    if (msg.Msg == "Room.OnRoomListUpdate" && Zindle::TryCast(msg.InParams, last)) ++heard;
  }
};

class FriendRoom : public MatchRound {
 public:
  std::vector<RoomLists*> lists;
  void AddFriendState(size_t i) {
    W(i).Do([] { return Global::Instance()->AddSubStateImmediately<GlobalNetworkFriendCallbackState>() != nullptr; });
  }
  std::string TeamOf(size_t i) {
    return W(i).Do([&] { return std::string(TeamExtensions::GetTeamName(W(i).room().LocalPlayer().get())); });
  }
};

TEST_F(FriendRoom, FoundByCodeHandedOverStartedForEveryMemberAndOpenedToStrangers) {
  Open(4);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 4; ++i)
    lists.push_back(
        W(i).Do([] { return Zindle::UIStateManager::Instance()->AddSubStateImmediately<RoomLists>().get(); }));

  // The host's room under its code, listed in the friend lobby.
  AddFriendState(0);
  ASSERT_TRUE(W(0).Do([&] {
    platform::room::RoomOptions options;
    options.maxPlayers = 6;
    options.cleanupCacheOnLeave = false;
    options.customRoomProperties = {{RoomFilter::C0, V(std::string(RoomFilter::C0Team))},
                                    {RoomFilter::C1, V(std::string(RoomFilter::C1Friend))}};
    options.customRoomPropertiesForLobby = {RoomFilter::C0, RoomFilter::C1};
    return W(0).room().CreateRoom(kCode, options, RoomLobby::Lobby());
  }));
  auto hosted = h->StepUntil([&] { return W(0).Do([&] { return W(0).room().InRoom(); }); }, 5, "host in");
  ASSERT_TRUE(hosted) << hosted.failure;

  // The guests look the code up in the list, then join.
  for (size_t i : {1, 2}) {
    AddFriendState(i);
    W(i).Do([&] { return W(i).room().GetCustomRoomList(RoomLobby::Lobby(), kFriendFilter); });
    auto listed = h->StepUntil([&] { return lists[i]->heard > 0; }, 5, "friend list");
    ASSERT_TRUE(listed) << listed.failure;
    const auto& rooms = lists[i]->last;
    EXPECT_TRUE(std::any_of(rooms.begin(), rooms.end(), [](auto& r) { return r.name == kCode; }));
    W(i).Do([&] { return W(i).room().JoinRoom(kCode); });
  }
  Settle({0, 1, 2}, 3);
  h->StepSeconds(0.5);
  for (size_t i : {0, 1, 2}) EXPECT_EQ(TeamOf(i), "Blue") << i;

  // The host leaves: both hear the hand-over, only the new master gets the host popup.
  W(0).Do([&] { return W(0).room().LeaveRoom(false); });
  Settle({1, 2}, 2);
  h->StepSeconds(0.5);
  EXPECT_EQ(W(0).Do([] { return Global::Instance()->GetSubState<GlobalNetworkFriendCallbackState>() == nullptr; }),
            true);
  size_t master = W(1).Do([&] { return W(1).room().IsMasterClient(); }) ? 1 : 2;
  size_t other = master == 1 ? 2 : 1;
  for (size_t i : {1, 2}) EXPECT_EQ(J(i).Count("Room.OnMasterClientLeaveRoom"), 1) << i;
  EXPECT_EQ(J(master).Count("Popup.MatchFriendMaster"), 1);
  EXPECT_EQ(J(other).Count("Popup.MatchFriendMaster"), 0);

  // An "rfrs" other than true starts nothing; the host's start clears every
  // member's popups and opens the match-loading popup.
  W(master).Do([&] {
    return RoomExtensions::SetCustomProperties(W(master).room().CurrentRoom(), RoomProperty::Room::FriendRoomStart,
                                               V(false));
  });
  h->StepSeconds(0.5);
  for (size_t i : {1, 2}) EXPECT_EQ(J(i).Count("Popup.MatchLoading"), 0) << i;
  W(master).Do([&] {
    platform::room::Room* room = W(master).room().CurrentRoom();
    room->SetIsVisible(true);
    room->SetIsOpen(true);
    room->SetMaxPlayers(8);
    return RoomExtensions::SetCustomProperties(room, RoomProperty::Room::FriendRoomStart, V(true));
  });
  h->StepSeconds(0.5);
  for (size_t i : {1, 2}) {
    EXPECT_EQ(J(i).Count("ClearPopup"), 1) << i;
    EXPECT_EQ(J(i).Count("Popup.MatchLoading"), 1) << i;
  }

  // What the match-loading popup's opening does: the quick callbacks in place
  // of the friend ones, and the room a quick-match room.
  for (size_t i : {1, 2})
    W(i).Do([&] {
      Global* global = Global::Instance();
      global->RemoveSubStateImmediately<GlobalNetworkFriendCallbackState>();
      global->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
      return RoomExtensions::SetCustomProperties(W(i).room().CurrentRoom(), RoomFilter::C1,
                                                 V(std::string(RoomFilter::C1Match)));
    });
  h->StepSeconds(0.5);
  W(3).Do([&] {
    Global::Instance()->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
    platform::room::JoinRandomParams params;
    params.expectedCustomRoomProperties = {{RoomFilter::C0, V(std::string(RoomFilter::C0Team))},
                                           {RoomFilter::C1, V(std::string(RoomFilter::C1Match))}};
    params.typedLobby = RoomLobby::Lobby();
    return W(3).room().JoinRandomRoom(params);
  });
  Settle({1, 2, 3}, 3);
  EXPECT_EQ(W(3).Do([&] { return W(3).room().CurrentRoom()->name(); }), kCode);
  h->StepSeconds(0.5);
  EXPECT_EQ(TeamOf(3), "Red");
}

}  // namespace
