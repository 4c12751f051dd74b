/*
 * Drives the game client from outside for lobby popup tests: game code runs in world 0 through In,
 * and stepping the harness moves time on between calls. An event sent by Open reaches LobbyScreen,
 * which opens the popup, while LobbyEarshot writes selected events to the shared Heard list that
 * Count reads. Await repeats a condition until it holds; Call, Press and Saved let a test compare
 * client, backend and save file. SetUp must run first, because it creates the harness that In and
 * Await use.
 */
#pragma once
// One world on the game's backend functions, logged in, on a lobby screen
// that routes "Popup.*" names through the screen registry as the lobby does;
// a sub-state hears what the popups tell the lobby; the reward flies land on
// a gold anchor of the test. Buttons are pressed by path through UITest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "backend/FunctionContext.h"
#include "backend/game/GameFunctions.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/services/AdsMediationManager.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Json.h"
#include "platform/ui/UITest.h"
#include "tables/TableEnums.h"
#include "ui/GameUI.h"
#include "ui/popups/lobby/LobbyRewardFly.h"

namespace lobbytest {

using platform::JsonValue;

struct LobbyScreen : Zindle::BaseUIState {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    // Searching backwards from position 0 can match only at the start: "Popup.Shop" gives 0, while
    // "ClosePopup" gives npos and is left to the base class.
    if (msg.Msg.rfind("Popup.", 0) == 0)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
  }
};

// What the lobby heard: the event's name, with a toast's text or an int.
inline std::vector<std::string>& Heard() {
  // One list serves the whole process and outlives each fixture, so SetUp clears it.
  static std::vector<std::string> heard;
  return heard;
}

// Events not named here are dropped, so Count gives 0 for them and Heard().back() is the last
// listed event, not the last event sent.
struct LobbyEarshot : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    if (msg.Msg == "OnToast") {
      ToastParam toast;
      // A toast whose parameter is not a ToastParam is still recorded, as "OnToast ?".
      Heard().push_back("OnToast " + (Zindle::TryCast(msg.InParams, toast) ? toast.text : std::string("?")));
    } else if (msg.Msg == "SetCurrencyCanvasOrder") {
      int order = 0;
      // The number becomes part of the entry: order 11000 is stored as "SetCurrencyCanvasOrder
      // 11000", and tests must match that whole string.
      Heard().push_back(Zindle::TryCast(msg.InParams, order) ? "SetCurrencyCanvasOrder " + std::to_string(order)
                                                             : std::string("SetCurrencyCanvasOrder"));
    } else if (msg.Msg == "OnRefreshGoods" || msg.Msg == "RES.UpgradeUnit" || msg.Msg == "RES.GetLeaderBoard" ||
               msg.Msg == "RES.GetLeaderBoardAroundPlayer" || msg.Msg == "RES.GetContryLeaderboard") {
      Heard().push_back(msg.Msg);
    }
  }
};

// gtest builds a new object for each test, so no test inherits another's harness or gold.
class LobbyPopupTest : public ::testing::Test {
 protected:
  static constexpr const char* kGold2 = "com.zindle.zracer.gold_2";

  template <class F>
  decltype(auto) In(F&& f) {
    // Hands back whatever the functor returns. Calls may nest: the shop tests use Calls, which
    // itself uses In, inside an Await condition.
    return h->world(0).Do(std::forward<F>(f));
  }

  void SetUp() override {
    harness::HarnessOptions o;
    harness::WorldSpec spec("A");
    spec.kits = [](harness::KitSettings& k) {
      k.purchasing.offers = {{kGold2, "1,200 KRW", 1200, "KRW", "Gold 2", true}};
    };
    o.worlds = {spec};
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    // Game and backend read the same content directory, so prices and rewards come from one set of
    // tables on both sides. Set it before `o` is moved into Start.
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    ASSERT_TRUE(GameServer::RegisterGameFunctions(h->backend()));
    // Backend functions that exist only for tests: one gives gold, the other reads the balance
    // without going through the client's records.
    h->backend().Register("TestGive", [](platform::FunctionContext& c, const JsonValue& p) {
      auto added = c.AddCurrency("GO", p.at("amount").get<int32_t>());
      return added ? platform::FunctionOutcome::Return(JsonValue::object())
                   : platform::FunctionOutcome::Fail(added.error());
    });
    h->backend().Register("TestBalance", [](platform::FunctionContext& c, const JsonValue&) {
      // -1 marks a balance that could not be read, which keeps it apart from a real 0.
      return platform::FunctionOutcome::Return(JsonValue{{"gold", c.GetCurrency("GO").value_or(-1)}});
    });
    Heard().clear();
    In([&] {
      // A fatal check in this lambda leaves only the lambda, so the Await below still runs; gtest
      // then skips the test body because SetUp has failed.
      ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      ASSERT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
      UIManager::Instance()->OnChangeScene(SceneType::Lobby);
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      Zindle::AnalyticsServiceManager::Instance()->Initialize();
      Zindle::AdsMediationManager::Instance()->Initialize();
      LocalizeManager::Instance()->Initialize();
      PoolManager::Instance()->Initialize();
      PurchaseManager::Instance();
      // The routes have to be registered before a "Popup." event reaches LobbyScreen, which looks
      // them up in the registry.
      RegisterGameUI();
      Zindle::UIStateManager::Instance()->SetNextStateImmediately<LobbyScreen>();
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<LobbyEarshot>();
      platform::GameObject* anchor = platform::GameObject::Create("GoldAnchor");
      anchor->transform()->SetPosition(platform::Vector3(-500, 900, 0));
      LobbyRewardFly::Instance()->goldAnchor = anchor->transform();
      // Login comes last, so the earshot is already listening when its answers arrive. The records
      // come in while the harness steps, hence the Await after this block.
      NetworkManager::Instance()->Login();
    });
    Await([] { return Data::Network::Main()->IsUserData(); }, "the records");
    h->StepRounds(5);
  }

  void Await(const std::function<bool()>& condition, const char* what, double timeout = 20) {
    // The condition runs inside the world on each try, so it may read game singletons directly. A
    // timeout is a fatal failure, but it returns from Await only and the caller goes on.
    harness::DriveResult r = h->StepUntil([&] { return In(condition); }, timeout, what);
    ASSERT_TRUE(r) << r.failure;
  }
  void Open(const std::string& name) {
    In([&] { Zindle::UIStateManager::Send(name); });
    h->StepRounds(2);
  }
  template <class T>
  std::shared_ptr<T> Top() {
    // Gives null when the current state is not a LobbyScreen.
    return In([] {
      auto screen = std::dynamic_pointer_cast<LobbyScreen>(Zindle::UIStateManager::Instance()->GetCurState());
      return screen ? screen->GetCurrentPopupState<T>() : nullptr;
    });
  }
  // A click at the centre of the object at `path` below `root`, as a person
  // does: what took it.
  platform::GameObject* Press(platform::Component* root, const std::string& path) {
    // The return type is spelled out because the branches return both nullptr and an object
    // pointer, which could not be deduced as one type. An empty path means `root` itself.
    return In([&]() -> platform::GameObject* {
      platform::Transform* at = path.empty() ? root->transform() : root->transform()->Find(path);
      if (at == nullptr) {
        ADD_FAILURE() << "no " << path;
        return nullptr;
      }
      auto centre = platform::UITest::ScreenCenter(at->gameObject());
      if (!centre) {
        ADD_FAILURE() << centre.message();
        return nullptr;
      }
      // The click goes to a screen position, not to the object, so something lying over the button
      // can take it; the result shows which object did.
      return platform::UITest::ClickAt(*centre);
    });
  }
  // A game function called as the logged-in player, answered at once.
  JsonValue Call(const std::string& name, const JsonValue& parameter = JsonValue::object()) {
    // Stays empty until one of the two callbacks writes it, which is what the Await below tests. A
    // success without a result stores a null JSON value, and a failure stores the string "error";
    // both count as an answer.
    std::optional<JsonValue> answer;
    In([&] {
      platform::ExecuteFunctionRequest request;
      request.FunctionName = name;
      request.FunctionParameter = parameter;
      platform::BackendClient::Current().ExecuteFunction(
          request,
          platform::BackendClient::Success<platform::ExecuteFunctionResult>(
              [&](const platform::ExecuteFunctionResult& r) { answer = r.FunctionResult.value_or(JsonValue()); }),
          platform::BackendClient::Failure([&](const platform::BackendError&) { answer = JsonValue("error"); }));
    });
    Await([&] { return answer.has_value(); }, name.c_str());
    return answer.value_or(JsonValue());
  }
  int32_t ServerGold() { return Call("TestBalance").value("gold", -1); }
  // The client's own record, read without asking the backend; comparing it with ServerGold shows
  // whether the two agree.
  int32_t Gold() {
    return In([] { return Data::User::Main()->gold; });
  }
  int Calls(const std::string& function) {
    const std::string player = In([] { return platform::BackendClient::Current().playerId(); });
    int n = 0;
    // Counts calls the backend logged for this player, including those whose answer was lost: one
    // lost answer and its repeat give 2.
    for (const auto& call : h->backend().FunctionCalls(player))
      if (call.functionName == function) ++n;
    return n;
  }
  // The saved record `name` as the save file holds it.
  JsonValue Saved(const std::string& name) {
    const std::string path = In([] { return Data::User::Datas()->SavePath(); });
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Whatever precedes the first brace is skipped and only the rest is parsed as JSON.
    const size_t brace = all.find('{');
    if (brace == std::string::npos) {
      ADD_FAILURE() << "no save at " << path;
      return JsonValue();
    }
    auto parsed = platform::ParseJson(all.substr(brace));
    if (!parsed) {
      ADD_FAILURE() << "the save does not read: " << all.substr(0, 400);
      return JsonValue();
    }
    // Held in a std::function so that the lambda can call itself by name. It searches depth first,
    // and the first match wins.
    std::function<std::optional<JsonValue>(const JsonValue&)> find =
        [&](const JsonValue& v) -> std::optional<JsonValue> {
      if (v.is_string()) {
        auto inner = platform::ParseJson(v.get<std::string>());
        // A string may itself hold JSON, so it is parsed and searched too. One that parses to a
        // bare value, such as "12", has nothing inside to search.
        return inner && (inner->is_object() || inner->is_array()) ? find(*inner) : std::nullopt;
      }
      if (!v.is_object() && !v.is_array()) return std::nullopt;
      // A key at this level is taken before anything nested deeper.
      if (v.is_object() && v.contains(name)) {
        const JsonValue& hit = v.at(name);
        if (hit.is_string()) {
          // A record stored as JSON text is returned parsed, so callers can read its fields; text
          // that does not parse is returned as it stands.
          auto inner = platform::ParseJson(hit.get<std::string>());
          if (inner) return *inner;
        }
        return hit;
      }
      for (const auto& item : v)
        if (auto hit = find(item)) return hit;
      return std::nullopt;
    };
    std::optional<JsonValue> hit = find(*parsed);
    if (!hit) ADD_FAILURE() << "no " << name << " in the save: " << all.substr(0, 400);
    return hit.value_or(JsonValue());
  }
  size_t Count(const std::string& heard) {
    size_t n = 0;
    // Entries must match in full, and each comparison adds 0 or 1. Counting "OnToast" alone finds
    // no toast, because its text is part of the entry.
    for (const auto& e : Heard()) n += e == heard;
    return n;
  }

  std::unique_ptr<harness::GameHarness> h;
};

}  // namespace lobbytest
