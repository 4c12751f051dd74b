/*
 * Runs a whole race against a remote room server and prints its course. RunRace drives two worlds,
 * A and B, through connection, login, a shared room, an AI-filled match and the race states;
 * RunAIRace drives one world with a scripted player and AI racers through RaceHarness. Both
 * advance by RaceStep, which runs simulated frames until a condition holds or time runs out, and a
 * failed step ends the run with 1. While the race runs, a report function compares the racers'
 * state with what was printed last and prints the changes.
 */
#include "RaceRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/game/GameFunctions.h"
#include "flow/global/BaseGlobalState.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "flow/pvp/GamePvPReadyState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootPvP.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"
#include "tests/support/GameHarness.h"
#include "ui/GameUI.h"
#include "ui/hud/UIPvPCountDown.h"
#include "ui/hud/UIPvPRankTable.h"

namespace {

constexpr double kRankEverySeconds = 5.0;
// One millisecond of real time for each test of a condition in RaceStep.
constexpr std::chrono::microseconds kWirePause{1000};

// Prints the count-downs a world's screens hear, with the world's name and
// the game time since the run began.
class RaceRunCountDowns : public Zindle::BaseUISubState<> {
 public:
  // Set by the event that closes the end count-down; RunRace takes the race as over when both
  // worlds have it.
  bool ended = false;
  // Stays 0 until RunRace sees both worlds running, so lines printed before that show plain game
  // time.
  double origin = 0;  // game time the printed times count from
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    // rfind with position 0 tests for a prefix, so "OnStartCountDownOut" passes as well as
    // "OnStartCountDown". Other events are left to the base class.
    if (msg.Msg.rfind("OnStartCountDown", 0) != 0 && msg.Msg.rfind("OnEndCountDown", 0) != 0) return;
    int n = 0;
    // The number is added only if the event carries one: a parameter of 3 gives "OnStartCountDown
    // 3".
    const std::string text = Zindle::TryCast(msg.InParams, n) ? msg.Msg + " " + std::to_string(n) : msg.Msg;
    std::printf("%s t=%.1fs %s\n", platform::World::Current().name().c_str(), platform::Time::time() - origin,
                text.c_str());
    if (msg.Msg == "OnEndCountDownOut") ended = true;
  }
};

// What a world's race HUD shows, printed as it comes: each banner as it
// turns up, the rank table's rows once a second, and the result request
// once the backend has taken it.
class RaceRunHud {
 public:
  bool resultPrinted = false;

  // Called from report on every step, inside the world's Do, with t in seconds since the start. It
  // keeps what it saw last, so calling it each frame does not repeat lines. While there is no race
  // UI it returns at once, and the result request is not looked for either.
  void Print(harness::GameHarness& game, harness::HarnessWorld& w, double t) {
    UIRootPvP* root = UIManager::Instance() ? UIManager::Instance()->GetRootPvP() : nullptr;
    if (!root) return;
    const char* name = w.name().c_str();
    if (UICountDownView* view = UIBaseRoot::View<UICountDownView>(root->UIPvPCountDownView)) {
      for (platform::Transform* child : view->transform()->children()) {
        auto* banner = child->gameObject()->GetComponent<UICountDownElement>();
        if (!banner) continue;
        const bool shown = child->gameObject()->activeSelf();
        const std::string label = BannerLabel(*banner);
        // A banner seen for the first time gets the entry {false, ""}, so one that is already
        // showing is printed at once.
        auto& [wasShown, wasLabel] = banners_[banner];
        // Prints when a banner appears or when its label changes while shown. An element reused
        // for 3 and then 2 gives two lines, while one that stays on 3 gives one.
        if (shown && (!wasShown || label != wasLabel)) std::printf("%s t=%.1fs banner %s\n", name, t, label.c_str());
        // Stored for hidden banners too, so the same banner is printed again when it comes back.
        wasShown = shown;
        wasLabel = label;
      }
    }
    UIPvPRankTableView* table = UIBaseRoot::View<UIPvPRankTableView>(root->UIPvPRankTableView);
    if (table && t >= nextTable) {
      // Adds a fixed second instead of counting from t, so the lines do not drift: a table printed
      // at t=1.02 is followed by one due at 2.0, not 2.02.
      nextTable += 1.0;
      std::vector<std::pair<int, std::string>> rows;
      for (const auto& row : table->rankElement) {
        // Rows that are switched off, or whose frame has no rank text, are left out.
        UIRankScoreElementFrame* frame = row && row->gameObject()->activeSelf() ? row->ShownFrame() : nullptr;
        if (!frame || !frame->textRank) continue;
        // The local player's row is known by which frame it shows, not by the nickname, so two
        // players with one name are still told apart.
        const bool mine = frame == row->frameSoloMine.get() || frame == row->frameMine.get();
        const std::string nick = frame->textNick ? frame->textNick->text() : std::string();
        // The rank is turned into a number so that 2 sorts before 10, which as text it would not.
        rows.emplace_back(std::atoi(frame->textRank->text().c_str()), mine ? "me" : nick.empty() ? "-" : nick);
      }
      std::sort(rows.begin(), rows.end());
      if (!rows.empty()) {
        std::printf("%s t=%.1fs rank table:", name, t);
        for (const auto& [rank, who] : rows) std::printf(" %d %s", rank, who.c_str());
        std::printf("\n");
      }
    }
    if (resultPrinted) return;
    for (const auto& call : game.backend().FunctionCalls(w.backend().playerId())) {
      // Takes the first call whose name starts with "Dungeon" and contains "Result"; the player's
      // other backend calls are passed over. resultPrinted then stops the search for good.
      if (call.functionName.rfind("Dungeon", 0) != 0 || call.functionName.find("Result") == std::string::npos) continue;
      resultPrinted = true;
      std::printf("%s t=%.1fs result request: %s rank %d (%s)\n", name, t, call.functionName.c_str(),
                  Data::Game::Dungeon()->rank, call.outcome.c_str());
      break;
    }
  }

 private:
  // Tells the kind of banner by its object's name, compared with the template names. Only the
  // number banner has a label that varies, read from its text; an unknown banner is printed under
  // its own name.
  static std::string BannerLabel(UICountDownElement& banner) {
    const std::string& name = banner.gameObject()->name();
    if (name == UICountDownView::kNumberTemplate) return banner.text ? banner.text->text() : "?";
    if (name == UICountDownView::kGoTemplate) return "go";
    if (name == UICountDownView::kFinishTemplate) return "finish";
    if (name == UICountDownView::kWinTemplate) return "win";
    if (name == UICountDownView::kLoseTemplate) return "lose";
    return name;
  }
  std::map<UICountDownElement*, std::pair<bool, std::string>> banners_;
  double nextTable = 1.0;
};

// Prints the AI-filled match of the first world: each bot as it arrives, the
// match count-down and the start.
class RaceRunMatch : public Zindle::BaseUISubState<> {
 public:
  // Empty until "OnMatchToGameStart" arrives with a scene name. RunRace polls it to know that the
  // match has started.
  std::string started;  // the start's scene, once it came
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    const std::string& world = platform::World::Current().name();
    const double t = platform::Time::time();
    int n = 0;
    if (msg.Msg == "Room.OnRefreshRoom") {
      for (auto& [actor, player] : Data::Game::Dungeon()->Players) {
        // The refresh event can come many times for the same players. insert reports false for an
        // actor already in the set, so a bot is printed once; human players are skipped before the
        // set is touched.
        if (!player.IsAI || !printed_.insert(actor).second) continue;
        auto level = player.CustomProperties->find(RoomProperty::Player::Level);
        std::printf("%s t=%.1fs bot %d \"%s\" level %s arrives (%zu players)\n", world.c_str(), t, actor,
                    player.NickName.c_str(),
                    level == player.CustomProperties->end() ? "?" : level->second.ToString().c_str(),
                    Data::Game::Dungeon()->Players.size());
      }
    } else if (msg.Msg == "OnMatchCountDown" && Zindle::TryCast(msg.InParams, n)) {
      std::printf("%s t=%.1fs OnMatchCountDown %d\n", world.c_str(), t, n);
    } else if (msg.Msg == "OnMatchCountDownOut") {
      std::printf("%s t=%.1fs OnMatchCountDownOut\n", world.c_str(), t);
    } else if (msg.Msg == "OnMatchToGameStart" && Zindle::TryCast(msg.InParams, started)) {
      // TryCast writes the scene straight into `started`, so the condition itself is what releases
      // the waiting RunRace.
      std::printf("%s t=%.1fs OnMatchToGameStart %s\n", world.c_str(), t, started.c_str());
    }
  }

 private:
  std::set<int> printed_;
};

// One world's side of the race and what it printed last.
struct RaceSide {
  harness::HarnessWorld* world = nullptr;
  RaceRunCountDowns* countDowns = nullptr;
  RaceRunHud hud;
  // 0 means that this world's racer has not been found yet; the running test fills it in.
  int viewId = 0;
  std::pair<int, int> progress{0, 0};
  bool finishPrinted = false;
};

// Finds a racer as world `w` sees it. The same view id is used in both worlds, so asking B for A's
// id gives B's own copy of A's racer. Returns null while the view, the unit or the model is
// absent.
GameUnitModel* RaceModelIn(harness::HarnessWorld& w, int viewId) {
  platform::room::NetworkView* view = w.room().GetView(viewId);
  auto* unit = view ? view->GetComponent<PlayerUnit>() : nullptr;
  return unit ? unit->UnitModel() : nullptr;
}

// Simulated frames, each followed by a short wall-clock pause: the room
// server runs in another process and its replies take real time to come.
bool RaceStep(harness::GameHarness& game, const std::function<bool()>& until, double seconds, const char* what) {
  const harness::DriveResult result = game.StepUntil(
      [&] {
        std::this_thread::sleep_for(kWirePause);
        return until();
      },
      seconds, what);
  if (!result) std::fprintf(stderr, "zindle-game: %s\n", result.failure.c_str());
  return static_cast<bool>(result);
}

}  // namespace

// The steps build on each other: connect and log in, share a room, fill it with bots, load the
// race, then watch it to the end. Returns 0 once both worlds have sent their result request, and 1
// at the first step that fails.
int RunRace(const RaceRunOptions& options) {
  harness::HarnessOptions o;
  o.wire = harness::RoomWire::Remote;
  o.roomHost = options.roomHost;
  o.roomPort = options.roomPort;
  o.contentDirectory = options.content;
  o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
  auto started = harness::GameHarness::Start(std::move(o));
  if (!started) {
    std::fprintf(stderr, "zindle-game: %s\n", started.message().c_str());
    return 1;
  }
  harness::GameHarness& game = **started;
  // Sized once and not changed after, since the closures below refer to its elements.
  std::vector<RaceSide> sides(2);
  for (size_t i = 0; i < sides.size(); ++i) {
    sides[i].world = &game.world(i);
  }
  // Turns a test of one side into a condition on both, each run inside its own world. It stops at
  // the first side that fails, so B is not tested in a frame where A is not ready; a test with
  // side effects must allow for that.
  auto every = [&](const std::function<bool(RaceSide&)>& test) {
    return [&sides, test] {
      for (RaceSide& side : sides)
        if (!side.world->Do([&] { return test(side); })) return false;
      return true;
    };
  };

  // The backend stand-in answers the race's result requests with the game's functions.
  if (auto registered = GameServer::RegisterGameFunctions(game.backend()); !registered) {
    std::fprintf(stderr, "zindle-game: %s\n", registered.message().c_str());
    return 1;
  }
  for (RaceSide& side : sides) {
    const bool connecting = side.world->Do([&] {
      platform::Application::SetTargetFrameRate(50);
      PoolManager::Instance()->Initialize();
      Data::Instance()->Initialize();
      RegisterGameUI();
      if (!platform::SceneManager::LoadScene("GlobalScene")) return false;
      NetworkManager::Instance()->Initialize();
      // The random suffix gives each run its own login, such as "race-A-" and a number, so a run
      // does not meet the account of an earlier one.
      NetworkManager::GameProxy()->REQ_Login("race-" + side.world->name() + "-" +
                                             std::to_string(std::random_device()()));
      side.world->room().SetNickName(side.world->name());  // the HUD's rows and markers show it
      return side.world->room().ConnectUsingSettings();
    });
    if (!connecting) {
      std::fprintf(stderr, "zindle-game: world %s does not connect\n", side.world->name().c_str());
      return 1;
    }
  }
  // Connecting and logging in were only begun above. Both replies are awaited here, because the
  // room calls that follow need a connected client.
  if (!RaceStep(game, every([](RaceSide& s) { return s.world->room().IsConnectedAndReady(); }), 20, "connected"))
    return 1;
  if (!RaceStep(game, every([](RaceSide& s) { return s.world->backend().IsClientLoggedIn(); }), 20, "logged in"))
    return 1;

  // A room of this run's own, made by the first world and joined by the second.
  std::random_device seed;
  // The random number keeps this run out of a room that another run has open on the same server.
  const std::string roomName = "race-" + std::to_string(seed());
  platform::room::RoomOptions roomOptions;
  roomOptions.maxPlayers = 8;
  roomOptions.cleanupCacheOnLeave = false;
  roomOptions.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
  // The wait is inside the loop: A is in the room before B asks for it, so A's call creates the
  // room and B's call joins it.
  for (RaceSide& side : sides) {
    if (!side.world->Do([&] { return side.world->room().JoinOrCreateRoom(roomName, roomOptions); })) return 1;
    if (!RaceStep(
            game, [&] { return side.world->room().InRoom(); }, 20, "in the room"))
      return 1;
  }
  if (!RaceStep(game, every([](RaceSide& s) { return s.world->room().CurrentRoom()->PlayerCount() == 2; }), 20,
                "both in the room"))
    return 1;
  std::printf("room %s: worlds A and B on %s\n", roomName.c_str(), options.scene.c_str());

  // The first world fills the room's other places with bots through the
  // AI-filled match, which starts the race once the match is full.
  RaceRunMatch* match = nullptr;
  for (RaceSide& side : sides)
    side.world->Do([&] { Zindle::GlobalStateManager::Instance()->SetNextStateImmediately<GlobalLobbyState>(); });
  // The scene name is put on the room and the listener added before the match state, so the match
  // starts with its scene set and its first events are heard.
  game.world(0).Do([&] {
    RoomExtensions::AddCustomProperties(game.world(0).room().CurrentRoom(), RoomProperty::Room::SceneName,
                                        platform::room::Value(options.scene));
    match = Zindle::UIStateManager::Instance()->AddSubStateImmediately<RaceRunMatch>().get();
    Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickAICallbackState>();
  });
  if (!RaceStep(
          game, [&] { return game.world(0).Do([&] { return !match->started.empty(); }); }, 60,
          "the AI-filled match starts"))
    return 1;

  // Every world runs the race round: the scene loads, each waits for the
  // others, makes its racer and counts the start down with the room.
  for (RaceSide& side : sides) {
    side.world->Do([&] {
      // A personal race, as the lobby's Personal button makes it.
      Data::Game::Dungeon()->matchType = Zindle::Table::MatchType::Personal;
      // The first world's record holds its bots beside the room's players.
      if (side.world->index() != 0)
        Data::Game::Dungeon()->SynchronizePlayer(side.world->room().CurrentRoom()->Players());
      Zindle::GlobalStateManager::Instance()->SetNextStateImmediately<GlobalPvPState>();
      // Added before the ready state is asked for, so the listener is in place when the start
      // count-down begins.
      side.countDowns = Zindle::UIStateManager::Instance()->AddSubStateImmediately<RaceRunCountDowns>().get();
      Zindle::GameStateManager::Instance()->SetNextState<GamePvPReadyState>(Zindle::CreateEventParam(options.scene));
    });
  }
  // True once this world is in the run state, knows at least both players' units and has its own
  // racer. It also attaches the scripted driver, which is why viewId is checked: the test is
  // repeated every frame, but the driver must go on once.
  auto running = [&](RaceSide& s) {
    if (!Zindle::GameStateManager::Instance()->IsState<GamePvPRunState>()) return false;
    if (UnitManager::Instance()->UnitDic.size() < sides.size()) return false;
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    if (mine == nullptr) return false;
    if (s.viewId == 0) {
      s.viewId = mine->viewID();
      ScriptedRacerDriver::Attach(mine);
    }
    return true;
  };
  if (!RaceStep(game, every(running), 30, "every world running with every racer")) return 1;
  std::printf("start\n");

  // Each world prints its own racer's checkpoints and finish as they happen.
  double nextRanks = kRankEverySeconds;
  // World A's clock at the start is the zero for both worlds' times, so their lines can be
  // compared.
  const double startedAt = game.world(0).Do([] { return static_cast<double>(platform::Time::time()); });
  for (RaceSide& side : sides) side.countDowns->origin = startedAt;
  // Runs on every step until the result requests are in. Each side's racer is read in its own
  // world, and a line is printed only when something differs from what the side has stored.
  auto report = [&] {
    for (RaceSide& side : sides) {
      side.world->Do([&] {
        GameUnitModel* model = RaceModelIn(*side.world, side.viewId);
        if (model == nullptr) return;
        const double t = platform::Time::time() - startedAt;
        const int rank = UnitManager::Instance()->GetRank(side.viewId);
        // Round and segment are compared as a pair, so entering a new round counts as a change
        // even if the segment number stays the same.
        const std::pair<int, int> now{model->Round(), model->SectionIndex()};
        // Round 0 to 1 is the start, not a checkpoint.
        if (now != side.progress && side.progress.first > 0 && !model->IsGoal())
          std::printf("%s t=%.1fs checkpoint: round %d segment %d rank %d\n", side.world->name().c_str(), t, now.first,
                      now.second, rank);
        // Updated even when nothing is printed. The step from (0, 0) to (1, 0) is stored in
        // silence, and the next one, from (1, 0) to (1, 1), is printed as a checkpoint.
        side.progress = now;
        // A racer can be at the goal before its rank is known. The line waits for a rank of 1 or
        // more, and finishPrinted keeps it to one line.
        if (model->IsGoal() && model->GoalRank() >= 1 && !side.finishPrinted) {
          side.finishPrinted = true;
          std::printf("%s t=%.1fs finish: rank %d\n", side.world->name().c_str(), t, model->GoalRank());
        }
        side.hud.Print(game, *side.world, t);
        // Printed by A alone, with both racers' ranks as A sees them. The next one is due a fixed
        // 5 seconds on: after a line at t=5.02 it is 10, not 10.02.
        if (side.world->index() == 0 && t >= nextRanks) {
          nextRanks += kRankEverySeconds;
          std::printf("A t=%.1fs ranks:", t);
          for (const RaceSide& other : sides)
            std::printf(" %s %d", other.world->name().c_str(), UnitManager::Instance()->GetRank(other.viewId));
          std::printf("\n");
        }
      });
    }
  };
  // The race ends on each world with its end count-down.
  auto ended = every([&](RaceSide& s) { return s.countDowns->ended; });
  // Reports before testing, so that changes in the last frame are printed before the wait ends.
  auto allEnded = [&] {
    report();
    return ended();
  };
  if (!RaceStep(game, allEnded, options.timeoutSeconds, "the end on every world")) return 1;
  // Each world's final banner plays, then sends its result request.
  auto requested = every([](RaceSide& s) { return s.hud.resultPrinted; });
  // report has to go on running here: resultPrinted is set by the HUD printing inside it, and
  // without it this wait could not succeed.
  if (!RaceStep(
          game,
          [&] {
            report();
            return requested();
          },
          30, "every world's result request"))
    return 1;
  for (RaceSide& side : sides) {
    // Each world lists both racers' ranks from its own copies, so a disagreement between the
    // worlds shows in the output.
    side.world->Do([&] {
      std::printf("%s sees:", side.world->name().c_str());
      for (const RaceSide& other : sides)
        std::printf(" %s rank %d", other.world->name().c_str(), RaceModelIn(*side.world, other.viewId)->GoalRank());
      std::printf("\n");
    });
  }
  // The finish order as the first world ranked it.
  game.world(0).Do([&] {
    // Sorted by rank, then by name if two ranks are equal. A racer without a model or a rank is
    // left out.
    std::vector<std::pair<int, std::string>> order;
    for (const RaceSide& other : sides)
      if (GameUnitModel* model = RaceModelIn(game.world(0), other.viewId); model && model->GoalRank() >= 1)
        order.emplace_back(model->GoalRank(), other.world->name());
    std::sort(order.begin(), order.end());
    std::printf("finish order:");
    for (const auto& [rank, name] : order) std::printf(" %s", name.c_str());
    std::printf("\n");
  });
  std::printf("race over\n");
  return 0;
}

// --- a scripted player and the master's AI racers ---------------------------------------------

namespace {

// One racer as the run prints it.
struct AIRunRacer {
  // Empty until the racer is first seen, then kept, so later lines use the same name throughout.
  std::string name;
  std::pair<int, int> progress{0, 0};
  bool finishPrinted = false;
};

// The local racer is always "player", even if it has a nickname. Others go by nickname, and one
// without a nickname by its id, such as "view 12".
std::string AIRunName(GameUnit& unit, int localViewId) {
  GameUnitModel* model = unit.UnitModel();
  if (unit.viewID() == localViewId) return "player";
  return model && !model->NickName().empty() ? model->NickName() : "view " + std::to_string(unit.viewID());
}

}  // namespace

// The simpler run: one world, no backend login and no match states. The racers are made directly
// by RaceHarness once the client is in a room, and the race is over when every racer has a finish
// rank. Returns 0 then, and 1 at the first step that fails.
int RunAIRace(const RaceRunOptions& options) {
  harness::HarnessOptions o;
  o.wire = harness::RoomWire::Remote;
  o.roomHost = options.roomHost;
  o.roomPort = options.roomPort;
  o.contentDirectory = options.content;
  o.worlds = {harness::WorldSpec("A")};
  auto started = harness::GameHarness::Start(std::move(o));
  if (!started) {
    std::fprintf(stderr, "zindle-game: %s\n", started.message().c_str());
    return 1;
  }
  harness::GameHarness& game = **started;
  harness::HarnessWorld& world = game.world(0);
  const bool connecting = world.Do([&] {
    platform::Application::SetTargetFrameRate(50);
    PoolManager::Instance()->Initialize();
    Data::Instance()->Initialize();
    return world.room().ConnectUsingSettings();
  });
  if (!connecting) {
    std::fprintf(stderr, "zindle-game: the world does not connect\n");
    return 1;
  }
  if (!RaceStep(
          game, [&] { return world.room().IsConnectedAndReady(); }, 20, "connected"))
    return 1;
  std::random_device seed;
  const std::string roomName = "race-" + std::to_string(seed());
  platform::room::RoomOptions roomOptions;
  roomOptions.maxPlayers = 8;
  roomOptions.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
  if (!world.Do([&] { return world.room().JoinOrCreateRoom(roomName, roomOptions); })) return 1;
  if (!RaceStep(
          game, [&] { return world.room().InRoom(); }, 20, "in the room"))
    return 1;

  RaceHarness race(options.scene);
  // Set before CreateRacers is called, so that the number is known when the racers are made.
  race.SetAIUnitCount(options.aiRacers);
  int localId = 0;
  const bool made = world.Do([&] {
    if (!race.LoadScene() || !race.CreateRacers()) return false;
    // Kept outside the world because the report needs it later to tell the player from the AI
    // racers.
    localId = race.LocalRacer()->viewID();
    return ScriptedRacerDriver::Attach(race.LocalRacer()) != nullptr;
  });
  // The scripted player and the AI racers together: 5 AI racers make 6. Both the setup and the
  // finish are checked against this number.
  const int racers = 1 + options.aiRacers;
  // If making the racers failed, the wait is skipped and the error printed at once. Otherwise it
  // waits until the world counts exactly this many units.
  if (!made || !RaceStep(
                   game, [&] { return world.Do([&] { return UnitManager::Instance()->GetUnitCount() == racers; }); },
                   20, "every racer set up")) {
    std::fprintf(stderr, "zindle-game: the racers were not made\n");
    return 1;
  }
  std::printf("room %s: a scripted player and %d AI racers on %s\n", roomName.c_str(), options.aiRacers,
              options.scene.c_str());
  // Started only after the count is right, so no racer joins a race already under way.
  world.Do([&] { race.Start(); });
  std::printf("start\n");

  // Keyed by view id. An entry comes into being when report first meets the racer, with progress
  // (0, 0), so the move into round 1 is not taken for a checkpoint.
  std::map<int, AIRunRacer> seen;
  double nextRanks = kRankEverySeconds;
  const double startedAt = world.Do([] { return static_cast<double>(platform::Time::time()); });
  // Does for all racers in one world what the report in RunRace does for one racer per world:
  // stored progress and finishPrinted turn a check on every frame into one line per change.
  auto report = [&] {
    world.Do([&] {
      const double t = platform::Time::time() - startedAt;
      for (GameUnit* unit : UnitManager::Instance()->GetTempRankList()) {
        GameUnitModel* model = unit->UnitModel();
        if (model == nullptr) continue;
        AIRunRacer& r = seen[unit->viewID()];
        if (r.name.empty()) r.name = AIRunName(*unit, localId);
        const std::pair<int, int> now{model->Round(), model->SectionIndex()};
        if (now != r.progress && r.progress.first > 0 && !model->IsGoal())
          std::printf("t=%.1fs %s checkpoint: round %d segment %d rank %d\n", t, r.name.c_str(), now.first, now.second,
                      UnitManager::Instance()->GetRank(unit->viewID()));
        r.progress = now;
        if (model->IsGoal() && model->GoalRank() >= 1 && !r.finishPrinted) {
          r.finishPrinted = true;
          std::printf("t=%.1fs %s finish: rank %d\n", t, r.name.c_str(), model->GoalRank());
        }
      }
      // Comes after the loop over the racers, which has filled in the names this line prints. The
      // rank shown is the place in the list, counted from 1.
      if (t >= nextRanks) {
        nextRanks += kRankEverySeconds;
        std::printf("t=%.1fs ranks:", t);
        int rank = 0;
        for (GameUnit* unit : UnitManager::Instance()->GetTempRankList())
          std::printf(" %d %s", ++rank, seen[unit->viewID()].name.c_str());
        std::printf("\n");
      }
    });
  };
  // Counts the racers whose record holds a finish rank of 1 or more. A record or status that is
  // not there yet counts as not finished, so the race cannot end early because of it.
  auto ended = [&] {
    return world.Do([&] {
      int ranked = 0;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic)
        if (entry.record && entry.record->status && entry.record->status->goalRank >= 1) ++ranked;
      return ranked == racers;
    });
  };
  if (!RaceStep(
          game,
          [&] {
            // Runs before the test in the same step, so the final finishes are seen by report
            // before the wait can end.
            report();
            return ended();
          },
          options.timeoutSeconds, "every racer finished"))
    return 1;
  report();
  world.Do([&] {
    // Ranks come from the records and names from `seen`, so report must have met the racers before
    // this. Sorting the pairs puts rank 1 first.
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic)
      order.emplace_back(entry.record->status->goalRank, seen[id].name);
    std::sort(order.begin(), order.end());
    std::printf("finish order:");
    for (const auto& [rank, name] : order) std::printf(" %d %s", rank, name.c_str());
    std::printf("\n");
  });
  std::printf("race over\n");
  return 0;
}
