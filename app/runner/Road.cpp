/*
 * Walks one scripted player through a fixed chain of screen steps, each of which must succeed
 * before the next is tried; the first that fails ends the run with 1. Waits go through Road::Step,
 * which advances the harness and tests a condition inside the world, and a press first waits until
 * its target is uncovered. The conditions also carry work: they print changed texts, play the HUD
 * during the race and hand paths and names on to later steps through captured locals. A RoadEvents
 * sub-state listens beside the screens from before the first press until the lobby is reached
 * again.
 */
#include "Road.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HudPlayer.h"
#include "Screens.h"
#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/pvp/BaseGamePvPState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

// Ends with a slash, so a child's name is appended as it is.
const char* const kRoadLobby = "/UIRoot/CanvasRoot/LobbyView/LobbyMain/";
// The room server is another process: its replies take real time to come.
constexpr std::chrono::microseconds kRoadWirePause{1000};
// How long a person looks at who came before pressing a start.
constexpr double kRoadLookSeconds = 2;

// Prints the count-downs and the match's start as the screens hear them.
class RoadEvents : public Zindle::BaseUISubState<> {
 public:
  // Subtracted from the clock in each printed line. It stays 0 until the race's first frame sets
  // it, so the match count-down is stamped with plain world time and the race lines with time
  // since the start.
  double origin = 0;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    // Only these messages are printed; others still reach the base class above but leave no line.
    static const std::set<std::string> shown{"OnMatchCountDown",  "OnMatchCountDownOut", "OnMatchToGameStart",
                                             "OnStartCountDown",  "OnStartCountDownOut", "OnEndCountDown",
                                             "OnEndCountDownOut", "OnTargetArrival",     "OnFinish"};
    if (!shown.count(msg.Msg)) return;
    std::string line = msg.Msg;
    int n = 0;
    std::string text;
    // The parameter is tried as a number first, then as text; a message that carries neither
    // prints its name alone.
    if (Zindle::TryCast(msg.InParams, n))
      line += " " + std::to_string(n);
    else if (Zindle::TryCast(msg.InParams, text))
      line += " " + text;
    std::printf("t=%.1fs %s\n", platform::Time::time() - origin, line.c_str());
  }
};

// Holds references only, so the game, the world and the options must outlive it.
struct Road {
  harness::GameHarness& game;
  harness::HarnessWorld& world;
  const RoadOptions& options;

  // Advances the game until `until` returns true or `seconds` run out; `what` names the wait in
  // the failure line. The condition runs again and again, so anything it does besides testing must
  // bear repeating. The caller's watch runs before it each time, which keeps that output going
  // through every wait.
  bool Step(const std::function<bool()>& until, double seconds, const char* what) {
    const harness::DriveResult result = game.StepUntil(
        [&] {
          // Slept before each check and outside the world: 600 checks take at least 0.6 s of real
          // time, which gives the room server's replies a chance to arrive however fast the
          // simulated clock runs.
          std::this_thread::sleep_for(kRoadWirePause);
          return world.Do([&] {
            if (options.watch) options.watch();
            return until();
          });
        },
        seconds, what);
    if (!result) std::fprintf(stderr, "zindle-game: %s\n", result.failure.c_str());
    return static_cast<bool>(result);
  }
  // Waits up to 10 s for the target to be reachable, then presses it once. True means something
  // took the press, not that the expected screen opened, so callers wait for the next popup
  // themselves.
  bool Click(const std::string& path) {
    if (!Step([&] { return screens::Clickable(path); }, 10, ("a clear view of " + path).c_str())) return false;
    return world.Do([&] {
      platform::GameObject* took = screens::Press(path);
      if (took == nullptr) return false;
      platform::GameObject* object = platform::GameObject::Find(path);
      // A press taken outside the target's own hierarchy landed on the tutorial's copy of the
      // button, and the printed line says so.
      const bool direct = object && took->transform()->IsChildOf(object->transform());
      std::printf("press: %s%s\n", path.c_str(), direct ? "" : " (on the tutorial's highlight)");
      return true;
    });
  }
  bool WaitForPopup(const std::string& state, double seconds = 15) {
    // Only the topmost popup counts: while another one lies over the awaited state, the wait goes
    // on.
    return Step([&] { return screens::TopPopupName() == state; }, seconds, state.c_str());
  }
  // Prints the lines of `templateName`'s texts that are new since the last call.
  void PrintNewTexts(const std::string& templateName, std::vector<std::string>& last) {
    // A line is an object's path with its text, so a label going from 3 to 2 counts as new and is
    // printed, while unchanged labels stay silent. An empty `last` prints everything.
    std::vector<std::string> now = screens::Texts(screens::PopupObject(templateName));
    for (const std::string& line : now)
      if (std::find(last.begin(), last.end(), line) == last.end())
        std::printf("%s: %s\n", templateName.c_str(), line.c_str());
    // Replaced rather than added to, so a text that goes away and later returns is printed again.
    last = std::move(now);
  }
  // A popup of `templateName` on top as `state`: the path of its object, else empty.
  std::string OpenedPopup(const std::string& state, const std::string& templateName) {
    // The state's name and the object's name differ, hence the two parameters. The wait comes
    // first, because the object is looked up once only.
    if (!WaitForPopup(state)) return "";
    return world.Do([&] { return screens::PathOf(screens::PopupObject(templateName)); });
  }
  // The friend match popup: the host makes a room and starts it once a guest
  // came; a guest types the host's code into the join popup and waits.
  bool FriendRoom(const std::string& match) {
    if (!Click(match + "/Body/FriendMatchButton")) return false;
    const std::string pick = OpenedPopup("UIMatchFriendPopupState", "UIMatchFriendPopup");
    if (pick.empty()) return false;
    if (options.friendRole == FriendRole::Host) {
      if (!Click(pick + "/Body/CreateButton")) return false;
      const std::string host = OpenedPopup("UIMatchFriendMasterPopupState", "UIMatchFriendMasterPopup");
      std::string code;
      if (host.empty() || !Step(
                              [&] {
                                // The popup can be open before its code is filled in, so a missing
                                // object or an empty text means keep waiting. The last value read
                                // stays in `code` for the print below.
                                platform::GameObject* text = platform::GameObject::Find(host + "/Body/RoomCode");
                                auto* shown = text ? text->GetComponent<platform::Text>() : nullptr;
                                code = shown ? shown->text() : "";
                                return !code.empty();
                              },
                              30, "the room's code"))
        return false;
      std::printf("friend code: %s\n", code.c_str());
      std::fflush(stdout);  // the other player's script reads it from here
      // A guest came once the start can be pressed; a person sees who it is first.
      std::vector<std::string> shown;
      // Negative means the start can't be pressed at the moment; otherwise it is the time since
      // when it can.
      double since = -1;
      if (!Step(
              [&] {
                PrintNewTexts("UIMatchFriendMasterPopup", shown);
                // Losing the button restarts the look. If it is pressable at 10.0, covered at 11.5
                // and clear again at 12.0, the wait ends at 14.0 at the earliest, not at 12.0.
                if (!screens::Clickable(host + "/Body/StartButton")) return since = -1, false;
                if (since < 0) since = platform::Time::time();
                return platform::Time::time() - since >= kRoadLookSeconds;
              },
              options.waitSeconds, "a guest"))
        return false;
      return Click(host + "/Body/StartButton");
    }
    if (!Click(pick + "/Body/AttendButton")) return false;
    const std::string join = OpenedPopup("UIMatchFriendAttendPopupState", "UIMatchFriendAttendPopup");
    if (join.empty() || !Click(join + "/Body/Input")) return false;
    // A missing object, a missing input component and refused typing all come out as false here
    // and end the join.
    const bool typed = world.Do([&] {
      platform::GameObject* input = platform::GameObject::Find(join + "/Body/Input");
      auto* field = input ? input->GetComponent<platform::InputField>() : nullptr;
      return field && field->Type(options.friendCode);
    });
    if (!typed) {
      std::fprintf(stderr, "zindle-game: the code field took no typing\n");
      return false;
    }
    std::printf("typed: %s\n", options.friendCode.c_str());
    if (!Click(join + "/Body/ConfirmButton")) return false;
    return WaitForPopup("UIMatchFriendGuestPopupState");
  }
  // The game's state and the screen's state are kept by separate managers, so both must have
  // arrived before the lobby counts as reached.
  static bool InLobby() {
    return std::dynamic_pointer_cast<GameLobbyRunState>(Zindle::GameStateManager::Instance()->GetCurrentState()) &&
           std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState());
  }
};

// What the race loop has already reported, so that each change gives one line. Round 0 in `at`
// means no running round was seen yet, and `finished` stays set once the finish is printed.
struct Progress {
  std::pair<int, int> at{0, 0};
  bool finished = false;
};

}  // namespace

int PlayRoad(harness::GameHarness& game, harness::HarnessWorld& world, const RoadOptions& options) {
  Road road{game, world, options};
  // The lobby screen settles (its entry, flights and refreshes) before a press.
  int frames = 0;
  // The count is tested first, so popups are looked at only from the 61st check on; one that is
  // open then holds the start back until it closes.
  if (!road.Step([&] { return ++frames > 60 && screens::TopPopupName().empty(); }, 30, "the lobby free of popups"))
    return 1;
  // The raw pointer is good only while the sub-state is registered; it is last used in the race
  // loop, well before the removal at the end.
  RoadEvents* events =
      world.Do([] { return Zindle::UIStateManager::Instance()->AddSubStateImmediately<RoadEvents>().get(); });
  // Taken before the match so the result can be told as a difference: 1200 gold now and 1350
  // afterwards prints as +150.
  const std::pair<int, int> before = world.Do([] {
    return std::pair{Data::User::Main()->gold, Data::User::Main()->trophy};
  });

  // Personal, then the match popup's quick match.
  if (!road.Click(std::string(kRoadLobby) + "PersonalButton") || !road.WaitForPopup("UIMatchPopupState")) return 1;
  std::string match = world.Do([] {
    screens::PrintTexts("UIMatchPopup", screens::PopupObject("UIMatchPopup"));
    return screens::PathOf(screens::PopupObject("UIMatchPopup"));
  });
  if (options.friendRole == FriendRole::None) {
    if (!road.Click(match + "/Body/Tuto_QuickMatchButton")) return 1;
  } else if (!road.FriendRoom(match)) {
    return 1;
  }
  std::string loading;
  std::vector<std::string> guestShown;  // a friend room's guest waits for the host's start
  // Whichever loading popup comes first decides `loading`, which the next wait needs to read the
  // right object. A friend room gets the longer limit, since another player has to act.
  if (!road.Step(
          [&] {
            const std::string top = screens::TopPopupName();
            if (top == "UIMatchFriendGuestPopupState") road.PrintNewTexts("UIMatchFriendGuestPopup", guestShown);
            if (top == "UIMatchLoadingAIPopupState") loading = "UIMatchLoadingAIPopup";
            if (top == "UIMatchLoadingPopupState") loading = "UIMatchLoadingPopup";
            return !loading.empty();
          },
          options.friendRole == FriendRole::None ? 30 : options.waitSeconds, "a match-loading popup"))
    return 1;

  // The room fills; the loading popup shows who came and the count-down.
  std::vector<std::string> shown;
  // Tests for the base PvP state, so the states derived from it count too and the wait can end
  // before the race itself is running.
  auto racing = [] {
    return std::dynamic_pointer_cast<BaseGamePvPState>(Zindle::GameStateManager::Instance()->GetCurrentState()) !=
           nullptr;
  };
  if (!road.Step(
          [&] {
            // A prefix test that fits both loading popups. The texts are read only while one of
            // them is on top.
            if (screens::TopPopupName().rfind("UIMatchLoading", 0) == 0) road.PrintNewTexts(loading, shown);
            return racing();
          },
          90, "the race scene"))
    return 1;

  // The race: the HUD is played until the result popup comes.
  HudPlayer player;
  Progress progress;
  bool startTimed = false;
  // The condition of the race wait, and also what plays the race: each check plays one HUD frame,
  // then reads the player's unit. Until the run state is reached it does nothing and returns
  // false.
  auto drive = [&] {
    if (!Zindle::GameStateManager::Instance()->IsState<GamePvPRunState>()) return false;
    if (!startTimed) {
      startTimed = true;
      // Set on the first running frame only, so the event lines and the lines below share one
      // zero.
      events->origin = platform::Time::time();
    }
    player.Frame();
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    GameUnitModel* model = mine ? mine->UnitModel() : nullptr;
    if (model) {
      const std::pair<int, int> now{model->Round(), model->SectionIndex()};
      const double t = platform::Time::time() - events->origin;
      // The first position seen is stored without a line: from 0,0 to round 1 segment 0 is silent,
      // then segment 1 prints. Once the goal is reached, position changes are no longer
      // checkpoints.
      if (now != progress.at && progress.at.first > 0 && !model->IsGoal())
        std::printf("t=%.1fs checkpoint: round %d segment %d rank %d\n", t, now.first, now.second,
                    UnitManager::Instance()->GetRank(mine->viewID()));
      progress.at = now;
      // The goal flag alone isn't enough: the line waits until a rank of 1 or more is there, so it
      // can come some frames after the crossing.
      if (model->IsGoal() && model->GoalRank() >= 1 && !progress.finished) {
        progress.finished = true;
        std::printf("t=%.1fs finish: rank %d\n", t, model->GoalRank());
      }
    }
    // The popup ends the wait, not the player's own finish, so the other racers can still arrive
    // meanwhile.
    return screens::TopPopupName() == "UIDungeonResultPopupState";
  };
  if (!road.Step(drive, options.raceSeconds, "the race result")) return 1;
  world.Do([&] {
    player.LetGo();
    std::printf("skills used: %d\n", player.SkillUses());
    // Finished racers by their goal rank, the others behind in race order.
    std::vector<std::pair<int, std::string>> order;
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    for (GameUnit* unit : UnitManager::Instance()->GetTempRankList()) {
      GameUnitModel* model = unit->UnitModel();
      if (!model) continue;
      const std::string name = unit == mine ? "me" : model->NickName().empty() ? "racer" : model->NickName();
      // 1000 stands for not finished, which sorts such racers behind every real rank.
      order.emplace_back(model->GoalRank() >= 1 ? model->GoalRank() : 1000, name);
    }
    // Must be stable, as the unfinished share one key and keep the rank list's order. With goal
    // ranks 2, none, 1, none the output is 1, 2 and then the two others, each with a dash.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::printf("finish order:");
    for (const auto& [rank, name] : order)
      std::printf(" %s %s", rank < 1000 ? std::to_string(rank).c_str() : "-", name.c_str());
    std::printf("\n");
  });

  // The result: its texts once the tap-to-close shows (the counters have run by then).
  std::string result;
  if (!road.Step(
          [&] {
            platform::GameObject* popup = screens::PopupObject("UIDungeonResultPopup");
            platform::Transform* tap = popup ? popup->transform()->Find("TapToClose") : nullptr;
            // The object may exist while still hidden, so being active in the hierarchy is what
            // counts. The popup's path is stored at that moment for the closing press.
            if (tap == nullptr || !tap->gameObject()->activeInHierarchy()) return false;
            result = screens::PathOf(popup);
            return true;
          },
          10, "the result's tap-to-close"))
    return 1;
  world.Do([&] {
    screens::PrintTexts("UIDungeonResultPopup", screens::PopupObject("UIDungeonResultPopup"));
    // The sign is always printed, so a loss of trophies reads as -8 and no change as +0.
    std::printf("gains: gold %+d trophy %+d\n", Data::User::Main()->gold - before.first,
                Data::User::Main()->trophy - before.second);
  });
  if (!road.Click(result + "/TapToClose")) return 1;

  // Back in the lobby the counters show the old values, then the gains fly in.
  if (!road.Step(Road::InLobby, 30, "the lobby after the race")) return 1;
  const std::string currency = std::string(kRoadLobby) + "Currency";
  world.Do([&] { screens::PrintTexts("lobby before the flight", platform::GameObject::Find(currency)); });
  // The counter is used a second time, so it has to start from zero again.
  frames = 0;
  if (!road.Step(
          [&] {
            // A level gained opens its popup: read, then continued.
            if (screens::TopPopupName() == "UILevelUpPopupState") {
              platform::GameObject* popup = screens::PopupObject("UILevelUpPopup");
              screens::PrintTexts("UILevelUpPopup", popup);
              // The click's result is dropped on purpose: if the popup is still on top at the next
              // check, its texts are printed and the button is tried again.
              if (popup) (void)platform::UITest::Click(screens::PathOf(popup) + "/Body/ContinueButton");
            }
            // Frames spent under a level popup count as well, so the wait may end as soon as that
            // popup closes.
            return ++frames > 200 && screens::TopPopupName().empty();
          },
          30, "the gains flown"))
    return 1;
  world.Do([&] {
    screens::PrintTexts("lobby after the flight", platform::GameObject::Find(currency));
    Zindle::UIStateManager::Instance()->RemoveSubStateImmediately<RoadEvents>();
  });
  std::printf("road: back in the lobby\n");
  return 0;
}
