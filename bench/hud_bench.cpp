// One frame of the race HUD's work with eight racers on PvPScene_1: the rank
// table rebuilt on "OnRank" (sent through the UI state manager, so every HUD
// layer sees the event), the marker pass over the registry, eight emoji
// placing themselves over their racers, and the controller's frame. The race
// is built untimed: one world in a room of the in-process room server, a
// scripted player and seven AI racers of the master, started and run for a
// few seconds so that every racer has a rank.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/ui/SceneType.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootPvP.h"
#include "platform/assets/SceneManager.h"
#include "platform/room/RoomClient.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"
#include "ui/GameUI.h"
#include "ui/hud/UIControllerView.h"
#include "ui/hud/UIPvPEmoji.h"
#include "ui/hud/UIPvPState.h"
#include "ui/hud/UIPvPUnitPoint.h"

namespace {

constexpr int kHudAIRacers = 7;
constexpr int kHudRacers = 1 + kHudAIRacers;

struct HudRace {
  std::unique_ptr<harness::GameHarness> h;
  RaceHarness race;
  UIPvPUnitPointView* points = nullptr;
  UIControllerView* controller = nullptr;
  std::vector<UIEmoji*> emojis;

  harness::HarnessWorld& W() { return h->world(0); }

  bool Build() {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A")};
    o.contentDirectory = std::filesystem::path(ZINDLE_BENCH_CONTENT);
    o.backend.contentDirectory = o.contentDirectory;
    o.roomServer.log = [](platform::room::ServerLogLevel, const std::string&) {};
    auto started = harness::GameHarness::Start(std::move(o));
    if (!started) return false;
    h = std::move(*started);
    if (!W().Do([&] {
          PoolManager::Instance()->Initialize();
          Data::Instance()->Initialize();
          return platform::SceneManager::LoadScene("GlobalScene") && W().room().ConnectUsingSettings();
        }))
      return false;
    if (!h->StepUntil([&] { return W().room().IsConnectedAndReady(); }, 10)) return false;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    if (!W().Do([&] { return W().room().JoinOrCreateRoom("hud", options); })) return false;
    if (!h->StepUntil([&] { return W().room().InRoom(); }, 10)) return false;
    race.SetAIUnitCount(kHudAIRacers);
    if (!W().Do([&] {
          if (!race.LoadScene()) return false;
          UIManager::Instance()->OnChangeScene(SceneType::PvP);
          RegisterGameUI();
          Zindle::UIStateManager::Instance()->AddSubStateImmediately<UIPvPState>();
          return race.CreateRacers() && ScriptedRacerDriver::Attach(race.LocalRacer()) != nullptr;
        }))
      return false;
    if (!h->StepUntil([&] { return W().Do([] { return UnitManager::Instance()->GetUnitCount() == kHudRacers; }); }, 10))
      return false;
    W().Do([&] { race.Start(); });
    h->StepSeconds(3.0);
    return W().Do([&] {
      UIRootPvP* root = UIManager::Instance()->GetRootPvP();
      if (!root) return false;
      points = UIBaseRoot::View<UIPvPUnitPointView>(root->UIPvPUnitPointView);
      controller = UIBaseRoot::View<UIControllerView>(root->UIPvPControllerView);
      auto* emojiView = UIBaseRoot::View<UIPvPEmojiCollectionView>(root->UIPvPEmojiCollectionView);
      if (!points || !controller || !emojiView) return false;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitDic)
        if (entry.unit) Zindle::UIStateManager::Send(Zindle::EventName::OnShowEmoji, id, std::string("EMO_1"));
      for (platform::Transform* child : emojiView->transform()->children())
        if (auto* e = child->gameObject()->GetComponent<UIEmoji>(); e && e->IsShown()) emojis.push_back(e);
      return emojis.size() == static_cast<size_t>(kHudRacers);
    });
  }

  void Frame() {
    Zindle::UIStateManager::Send(Zindle::EventName::OnRank);
    points->OnUpdate();
    for (UIEmoji* e : emojis) e->Refresh();
    controller->OnUpdate();
  }
};

void BM_HudFrame(benchmark::State& state) {
  HudRace hud;
  if (!hud.Build()) {
    state.SkipWithError("the race did not build");
    return;
  }
  platform::World::Scope scope(hud.W().world());
  for (auto _ : state) hud.Frame();
  state.counters["racers"] = kHudRacers;
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
