// The room-synchronised count-downs on one client: what each form announces
// from the room's start time, a second of silence for the start form, re-used
// instances, a done key another client wrote, a frame across zero, a late
// joiner of the match count-down, and a client outside any room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "flow/countdown/GameLobbyMatchCountDownState.h"
#include "flow/countdown/GamePvPCountDownEndState.h"
#include "flow/countdown/GamePvPCountDownStartState.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/room/RoomExtensions.h"

namespace {

using flowtest::Journal;
using flowtest::OfflineRoomWorld;
using Zindle::GameStateManager;
using V = platform::room::Value;
using Lines = std::vector<std::string>;

const Lines kStartAll = {"OnStartCountDown 5", "OnStartCountDown 4",  "OnStartCountDown 3", "OnStartCountDown 2",
                         "OnStartCountDown 1", "OnStartCountDownOut", "OnStartCountDown 0"};

// One row of the table: before prepares a new world, the journal is emptied, add enters the form,
// and the announcements of the following seconds must equal expected.
struct CountDownCase {
  const char* name;
  bool inRoom;
  // Before the form is added: room keys, earlier runs.
  std::function<void(OfflineRoomWorld&)> before;
  std::function<void()> add;
  double seconds;  // run after the addition
  // Length of one step in seconds. Steps of 0.1 meet every count on the way; a step of 1.5 can
  // jump over one, which the rows about a frame across zero rely on.
  double frame;
  // Also picks up the form's out message, since "OnEndCountDownOut" starts with "OnEndCountDown".
  const char* prefix;
  Lines expected;
};

void AddStart() { GameStateManager::Instance()->AddSubStateImmediately<GamePvPCountDownStartState>(); }
void AddEnd() { GameStateManager::Instance()->AddSubStateImmediately<GamePvPCountDownEndState>(); }
void AddMatch() { GameStateManager::Instance()->AddSubStateImmediately<GameLobbyMatchCountDownState>(); }

// One full run of the end form, then its removal: the instance is stored.
void EndRunBefore(OfflineRoomWorld& w) {
  // The count goes from 10 to 0, so the 11.5 s below carry it past its end.
  AddEnd();
  w.Run(11.5);
  GameStateManager::Instance()->RemoveSubStateImmediately<GamePvPCountDownEndState>();
  // Both keys go, or the next run would find a start time more than 10 s old and could not begin
  // at its full count.
  RoomExtensions::RemoveCustomProperties(w.room(), "rgecd");
  RoomExtensions::RemoveCustomProperties(w.room(), "rgecdc");
}

const std::vector<CountDownCase>& Cases() {
  // Built once and shared. The steps take the world as an argument and work out their times from
  // w.Now() when they run, so no row is tied to one world.
  static const std::vector<CountDownCase> cases = {
      {"start form from a fresh room", true, nullptr, AddStart, 7.05, 0.1, "OnStartCountDown", kStartAll},
      {"start form is silent for the first second", true, nullptr, AddStart, 0.9, 0.1, "OnStartCountDown", {}},
      {"start form with a start 3.2 s old at entry",
       true,
       [](OfflineRoomWorld& w) { RoomExtensions::SetCustomProperties(w.room(), "rgscd", V(w.Now() - 3.2)); },
       AddStart,
       3.0,
       0.1,
       "OnStartCountDown",
       {"OnStartCountDown 1", "OnStartCountDownOut", "OnStartCountDown 0"}},
      {"a negative start key counts as unset", true,
       [](OfflineRoomWorld& w) { RoomExtensions::SetCustomProperties(w.room(), "rgscd", V(-1.0)); }, AddStart, 7.05,
       0.1, "OnStartCountDown", kStartAll},
      {"end form: another client's done key does not stop this client's out at 0",
       true,
       [](OfflineRoomWorld& w) {
         // Of the 10 s, 1.5 are left, announced rounded up as 2. The done key is already true, yet
         // the out must still come.
         RoomExtensions::SetCustomProperties(w.room(), "rgecd", V(w.Now() - 8.5));
         RoomExtensions::SetCustomProperties(w.room(), "rgecdc", V(true));
       },
       AddEnd,
       3.0,
       0.1,
       "OnEndCountDown",
       {"OnEndCountDown 2", "OnEndCountDown 1", "OnEndCountDownOut", "OnEndCountDown 0"}},
      {"end form: a frame of 1.5 s across zero still sends the out once",
       true,
       [](OfflineRoomWorld& w) { RoomExtensions::SetCustomProperties(w.room(), "rgecd", V(w.Now() - 8.2)); },
       AddEnd,
       4.5,
       1.5,
       "OnEndCountDown",
       {"OnEndCountDown 1", "OnEndCountDownOut"}},
      {"end form: a late entry after the end, done key already true, still sends the out once",
       true,
       [](OfflineRoomWorld& w) {
         // The count ended 20 s ago, so no number is due, only the out.
         RoomExtensions::SetCustomProperties(w.room(), "rgecd", V(w.Now() - 30.0));
         RoomExtensions::SetCustomProperties(w.room(), "rgecdc", V(true));
       },
       AddEnd,
       2.0,
       0.1,
       "OnEndCountDown",
       {"OnEndCountDownOut"}},
      {"re-used end form starting at its full count announces normally",
       true,
       EndRunBefore,
       AddEnd,
       11.05,
       0.1,
       "OnEndCountDown",
       {"OnEndCountDown 10", "OnEndCountDown 9", "OnEndCountDown 8", "OnEndCountDown 7", "OnEndCountDown 6",
        "OnEndCountDown 5", "OnEndCountDown 4", "OnEndCountDown 3", "OnEndCountDown 2", "OnEndCountDown 1",
        "OnEndCountDownOut", "OnEndCountDown 0"}},
      {"re-used end form whose first count is 0 sends the out once and no 0",
       true,
       [](OfflineRoomWorld& w) {
         // The earlier run has to come first: it ends by removing both keys, which would wipe a
         // start time set before it. A start 10.3 s back is 0.3 s past the end, so the new entry
         // has nothing left to count.
         EndRunBefore(w);
         RoomExtensions::SetCustomProperties(w.room(), "rgecd", V(w.Now() - 10.3));
       },
       AddEnd,
       2.0,
       0.1,
       "OnEndCountDown",
       {"OnEndCountDownOut"}},
      {"match form: a late joiner after the end gets a UI 0 and no out",
       true,
       [](OfflineRoomWorld& w) {
         // The same age and done key as in the late entry of the end form, with the opposite
         // result: the match form sends its 0 and no out.
         RoomExtensions::SetCustomProperties(w.room(), "rcd", V(w.Now() - 30.0));
         RoomExtensions::SetCustomProperties(w.room(), "rcdc", V(true));
       },
       AddMatch,
       2.0,
       0.1,
       "OnMatchCountDown",
       {"OnMatchCountDown 0"}},
      {"match form: a frame across zero before the done key sends the out",
       true,
       [](OfflineRoomWorld& w) { RoomExtensions::SetCustomProperties(w.room(), "rcd", V(w.Now() - 8.2)); },
       AddMatch,
       3.0,
       1.5,
       "OnMatchCountDown",
       {"OnMatchCountDown 1", "OnMatchCountDownOut"}},
      {"no room: the count runs locally and ends once",
       false,
       nullptr,
       AddEnd,
       13.0,
       0.1,
       "OnEndCountDown",
       {"OnEndCountDown 10", "OnEndCountDown 9", "OnEndCountDown 8", "OnEndCountDown 7", "OnEndCountDown 6",
        "OnEndCountDown 5", "OnEndCountDown 4", "OnEndCountDown 3", "OnEndCountDown 2", "OnEndCountDown 1",
        "OnEndCountDownOut", "OnEndCountDown 0"}},
  };
  return cases;
}

TEST(CountDown, EachFormAnnouncesFromTheRoomsStartTime) {
  for (const CountDownCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new world for each row, so that no room key or stored instance of one row reaches the
    // next.
    OfflineRoomWorld w(c.inRoom);
    Data::Instance()->Initialize();
    Journal* journal = Journal::Add();
    if (c.before) c.before(w);
    // Drops whatever before announced; without this the rows with a re-used form would also show
    // the whole earlier run.
    journal->heard.clear();
    c.add();
    w.Run(c.seconds, c.frame);
    // Whole lists are compared, so a missing, repeated or misplaced announcement fails the row,
    // and an empty list demands silence.
    EXPECT_EQ(journal->Of(c.prefix), c.expected);
  }
}

TEST(CountDown, TheFirstClientAtZeroWritesTheDoneKeyAndTheStartTimeIsReadOnce) {
  OfflineRoomWorld w;
  Data::Instance()->Initialize();
  AddStart();
  // Just past the silent first second; the start key must be in the room by now, as the ASSERT
  // below checks.
  w.Run(1.05);
  platform::room::Value start;
  ASSERT_TRUE(RoomExtensions::TryGetCustomProperties(w.room(), "rgscd", start));
  // A later write by another client does not move this client's count.
  RoomExtensions::SetCustomProperties(w.room(), "rgscd", V(w.Now() + 100.0));
  // Makes 6.55 s in all, enough for the count from 5 to run out. A client that took up the later
  // start time would still be far from zero and would not write the done key.
  w.Run(5.5);
  EXPECT_TRUE(RoomExtensions::IsEqualsCustomProperties(w.room(), "rgscdc", V(true)));
}

}  // namespace
