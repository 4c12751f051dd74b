// The option popup and the popups it opens, on the lobby's popup root against
// the in-process backend with the game's functions: the templates and their
// routes, the switches, the data comparison cards, the nickname checks in
// their order, the language change, and linking a platform account that
// another game account already holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "backend/game/GameFunctions.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/services/SocialManager.h"
#include "framework/settings/ZindleContext.h"
#include "framework/states/BaseGameState.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/network/PacketGameLogin.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/records/UserOption.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/core/Json.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/World.h"
#include "platform/sdk/GameServicesKit.h"
#include "platform/sdk/SocialKit.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/GameUI.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/option/ProfanityFilter.h"
#include "ui/popups/option/UIDataComparisonPopup.h"
#include "ui/popups/option/UILanguagePopup.h"
#include "ui/popups/option/UINickNamePopup.h"
#include "ui/popups/option/UIOptionPopup.h"

namespace optiontest {

// Opens the option popups in simulated worlds, clicks them through their views, and judges the
// result by popups, records, toasts and scene requests. Heard is each world's log: two listening
// states append to it, and Boot empties it once login has settled, so a test reads only what it
// caused. The base fixture starts the harness and boots worlds; derived fixtures add a single
// lobby, nickname helpers, or two devices sharing one Facebook user. Work on a world's singletons
// goes through In, and replies arrive only while the harness is stepped.
struct Heard {
  std::vector<std::string> ui;    // UI events by name, toasts as their text
  std::vector<std::string> game;  // game-manager events
};
// The slot belongs to the world that is current at the call, so this has to run inside In. It
// returns a reference, which is why assigning {} to it clears the log.
Heard& Ears() { return platform::World::Current().Slot<Heard>(); }

// The lobby screen as far as these popups need it: "Popup.*" through the routes.
struct Lobby : Zindle::BaseUIState {
  // The base handles the event first. The prefix test then picks out routes: "Popup.Option" is
  // opened here, while "ClosePopup" does not start with "Popup." and is left to the base.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    if (msg.Msg.rfind("Popup.", 0) == 0)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
  }
};

// Runs beside the lobby as a sub state, so it hears the same UI events without the lobby having to
// log them.
struct UIEarshot : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    ToastParam toast;
    // A toast is logged by its text, so a test can tell which message was shown. An "OnToast"
    // whose parameter is no ToastParam falls through and is logged under its event name.
    if (msg.Msg == "OnToast" && Zindle::TryCast(msg.InParams, toast))
      Ears().ui.push_back("toast:" + toast.text);
    else
      Ears().ui.push_back(msg.Msg);
  }
};

// Takes the place of the game's scene states and only records. A request such as "OnTitleScene"
// therefore loads nothing, and the test can go on inspecting the same world.
struct GameEarshot : Zindle::BaseGameState {
  void OnEvent(Zindle::EventMessage& msg) override { Ears().game.push_back(msg.Msg); }
};

}  // namespace optiontest

namespace {

using optiontest::Ears;
using platform::JsonValue;

// Has no SetUp of its own: each derived fixture decides how many worlds to start and which of them
// to boot.
class OptionPopupsTest : public ::testing::Test {
 protected:
  // Makes the given world current while f runs and passes on whatever Do returns. World indexes
  // follow the order in which the worlds were added, starting at 0.
  template <class F>
  decltype(auto) In(size_t world, F&& f) {
    return h->world(world).Do(std::forward<F>(f));
  }
  void StartHarness(std::vector<harness::WorldSpec> worlds) {
    harness::HarnessOptions o;
    o.worlds = std::move(worlds);
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    // Client and backend read the same content directory, so both sides work from the same tables
    // and word list.
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    // Registered before Boot logs any world in, so the functions are there for the first request.
    ASSERT_TRUE(GameServer::RegisterGameFunctions(h->backend()));
  }
  // Takes a started world to a settled lobby: scenes, managers, UI registration, states, then
  // login. Tests may rely on loaded records and an empty log afterwards.
  void Boot(size_t world) {
    In(world, [] {
      ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      ASSERT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
      UIManager::Instance()->OnChangeScene(SceneType::Lobby);
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      SoundManager::Instance()->Initialize();
      ResourceManager::Instance()->Initialize();
      Zindle::SocialManager::Instance()->Initialize();
      RegisterGameUI();
      // The three states are in place before Login, so events sent during the login already have
      // their listeners.
      Zindle::UIStateManager::Instance()->SetNextStateImmediately<optiontest::Lobby>();
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<optiontest::UIEarshot>();
      Zindle::GameStateManager::Instance()->SetNextStateImmediately<optiontest::GameEarshot>();
      NetworkManager::Instance()->Login();
    });
    // Login only starts the exchange. The records come in while the harness steps, so this polls
    // for them for up to 20 seconds.
    auto ready =
        h->StepUntil([&] { return In(world, [] { return Data::Network::Main()->IsUserData(); }); }, 20, "the records");
    ASSERT_TRUE(ready) << ready.failure;
    // Lets the events that trail the login play out, so that they are in the log before it is
    // emptied and cannot be mistaken for a test's own.
    h->StepSeconds(1);
    In(world, [] { Ears() = {}; });
  }
  // The cast gives null when the current state is not the lobby. Top and IsOpen use the result
  // unchecked, so the world must have been booted.
  std::shared_ptr<optiontest::Lobby> LobbyOf(size_t world) {
    return In(world, [] {
      return std::dynamic_pointer_cast<optiontest::Lobby>(Zindle::UIStateManager::Instance()->GetCurState());
    });
  }
  // The popup on top of world's lobby when it is a T.
  template <class T>
  std::shared_ptr<T> Top(size_t world = 0) {
    // LobbyOf enters the same world again from inside this call; In may be nested.
    return In(world, [&] { return LobbyOf(world)->GetCurrentPopupState<T>(); });
  }
  // Asks about the current popup, not about the whole stack. A popup that lies under another one
  // does not count as open here.
  template <class T>
  bool IsOpen(size_t world = 0) {
    return In(world, [&] { return LobbyOf(world)->IsCurrentPopupState(Zindle::StateType::Of<T>()); });
  }
  // Sends an event without a parameter. Routes and plain events such as "ClosePopup" both go this
  // way; a popup that needs callbacks is opened with its own parameter instead.
  void Send(size_t world, const std::string& name) {
    In(world, [&] { Zindle::UIStateManager::Send(name); });
  }
  // Returns a copy, so the caller's list does not change when more events are logged.
  std::vector<std::string> UIHeard(size_t world = 0) {
    return In(world, [] { return Ears().ui; });
  }
  // Finds the entry anywhere in the log. Tests that must rule out other events compare the whole
  // list from UIHeard instead.
  bool HeardUI(size_t world, const std::string& what) {
    auto heard = UIHeard(world);
    return std::find(heard.begin(), heard.end(), what) != heard.end();
  }
  // Builds the entry exactly as UIEarshot writes it, prefix included, with the text localised in
  // world 0. Tests thus name a key and do not depend on the wording.
  std::string Toast(const char* key) {
    return In(0, [&] { return "toast:" + LocalizeManager::Localize(key); });
  }
  bool LoadingShown(size_t world = 0) {
    return In(world, [] { return UIManager::Instance()->Loading->IsDisplay(); });
  }
  // Counts from the backend's own record of calls, so a result of 0 shows that nothing reached it,
  // whatever the device displayed.
  int CallsOf(const std::string& player, const std::string& function) {
    const auto calls = h->backend().FunctionCalls(player);
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.functionName == function; }));
  }
  // Read anew on each call, because logging in with a linked account changes it. A test that needs
  // the earlier id has to store it first.
  std::string PlayerId(size_t world) {
    return In(world, [] { return Data::Network::Main()->playFabId; });
  }
  // Advances the harness until the condition holds or the seconds run out. A failed ASSERT_TRUE
  // leaves only this function, so the calling test continues with its next line.
  void Step(const std::function<bool()>& until, const char* what, double seconds = 10) {
    auto r = h->StepUntil(until, seconds, what);
    ASSERT_TRUE(r) << r.failure;
  }

  std::unique_ptr<harness::GameHarness> h;
};

// World "A" is index 0. A world that a test adds later, as a restart of the device, becomes index
// 1.
class OptionPopupsOneWorld : public OptionPopupsTest {
 protected:
  void SetUp() override {
    StartHarness({harness::WorldSpec("A")});
    Boot(0);
  }
};

// Checks the route table first, then opens the four popups on top of each other and checks that
// every template filled the references its view needs.
TEST_F(OptionPopupsOneWorld, EveryTemplateLoadsOnItsLobbyRouteAndTheNicknameAlsoOnTheTitle) {
  auto routes = In(0, [] { return ScreenRegistry::Instance()->Routes(ScreenRegistry::Screen::Lobby); });
  for (const char* route : {"Popup.Option", "Popup.DataComparison", "Popup.Language", "Popup.NickName"}) {
    auto it = std::find_if(routes.begin(), routes.end(), [&](const auto& r) { return r.first == route; });
    ASSERT_NE(it, routes.end()) << route;
    // Push stacks a popup on the one already open. The nickname popup depends on it: when it
    // closes after a rename, the option popup beneath is current again.
    EXPECT_EQ(it->second, ScreenRegistry::PopupMode::Push) << route;
  }
  EXPECT_TRUE(
      In(0, [] { return ScreenRegistry::Instance()->HasPopup(ScreenRegistry::Screen::Title, "Popup.NickName"); }));
  EXPECT_FALSE(
      In(0, [] { return ScreenRegistry::Instance()->HasPopup(ScreenRegistry::Screen::Title, "Popup.Option"); }));

  Send(0, "Popup.Option");
  auto option = Top<UIOptionPopupState>();
  ASSERT_TRUE(option && option->View) << "the option template";
  UIOptionPopupView* view = option->View.get();
  // These references are filled from the template, so a null here points to a part the template
  // lacks or fails to bind.
  for (platform::Object* field : std::initializer_list<platform::Object*>{
           view->selectSFX.get(), view->selectBGM.get(), view->selectVibration.get(), view->selectPush.get(),
           view->textLevel.get(), view->textNick.get(), view->imageFacebookButton.get(), view->imageGoogleButton.get(),
           view->imageAppleButton.get(), view->goRestoreButton.get()})
    EXPECT_NE(field, nullptr);
  // Looked up by path, so renaming or moving this node in the template fails here.
  EXPECT_NE(In(0, [&] { return view->transform()->Find("Body/Tuto_NickNameButton"); }), nullptr);
  // World "A" runs with the harness's default settings, under which the Google button shows and
  // the Apple and restore buttons stay hidden.
  EXPECT_FALSE(view->goAppleLoginButton->activeSelf());
  EXPECT_FALSE(view->goRestoreButton->activeSelf());
  EXPECT_TRUE(view->goGoogleLoginButton->activeSelf());
  EXPECT_EQ(view->textNick->text(), In(0, [] { return Data::User::Network()->displayName; }));

  Send(0, "Popup.NickName");
  auto nick = Top<UINickNamePopupState>();
  ASSERT_TRUE(nick && nick->View && nick->View->InputField && nick->View->textPrice);
  Send(0, "Popup.Language");
  auto language = Top<UILanguagePopupState>();
  ASSERT_TRUE(language && language->View);
  // The eight languages of the localisation table, each once.
  std::set<platform::SystemLanguage> offered;
  for (const auto& frame : language->View->languages) {
    ASSERT_TRUE(frame && frame->textLanguage && frame->goCheck);
    offered.insert(frame->systemLanguage);
  }
  using L = platform::SystemLanguage;
  EXPECT_EQ(offered, (std::set<L>{L::Korean, L::English, L::Japanese, L::ChineseTraditional, L::Portuguese, L::French,
                                  L::Spanish, L::German}));
  // The set swallows duplicates, so the rows are counted as well: eight different values in eight
  // rows leave no room for a repeated language.
  EXPECT_EQ(language->View->languages.size(), 8u);
  Send(0, "Popup.DataComparison");
  auto comparison = Top<UIDataComparisonPopupState>();
  ASSERT_TRUE(comparison && comparison->View && comparison->View->elemLocal && comparison->View->elemServer);
  EXPECT_TRUE(comparison->View->elemLocal->sliderExp && comparison->View->elemServer->textTrophy);
}

// The device and the backend each hold a word list. Both must agree in content and order,
// otherwise a name could pass on one side and be refused on the other.
TEST_F(OptionPopupsOneWorld, TheDevicesBadWordsAreTheBackendsAndMatchLikeIt) {
  // Reads the title data straight from the content directory, without going through a world or the
  // device's own list.
  std::ifstream in(std::filesystem::path(ZINDLE_SOURCE_DIR) / "content/Backend/Title.json");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::ParseJson(text.str());
  ASSERT_TRUE(parsed) << parsed.message();
  const JsonValue& title = *parsed;
  std::vector<std::string> backend;
  for (const auto& word : title.at("profanityWords")) backend.push_back(word.get<std::string>());
  ASSERT_FALSE(backend.empty());
  EXPECT_EQ(In(0, [] { return ProfanityFilter::Words(); }), backend);
  // Matching ignores case and finds a word inside other letters, so "xXShiTXx" is refused.
  // "Bassist" passes, and so does the empty string: the filter itself does not object to an empty
  // name.
  struct Case {
    const char* text;
    bool bad;
  } cases[] = {{"xXShiTXx", true}, {"Bassist", false}, {"whore", true}, {"Racer7", false}, {"", false}};
  for (const Case& c : cases)
    EXPECT_EQ(In(0, [&] { return UINickNamePopupModel::IsExistsBadword(c.text); }), c.bad) << c.text;
  // Traced: " Foo " with its carriage return is trimmed and lowered to "foo", the blank line
  // yields no entry, "bar" is kept, and the final newline adds no empty word.
  EXPECT_EQ(ProfanityFilter::ParseWords(" Foo \r\n\nbar\n"), (std::vector<std::string>{"foo", "bar"}));
}

TEST_F(OptionPopupsOneWorld, SoundEffectsOffMuteAtOnceAndStayOffAfterARestart) {
  Send(0, "Popup.Option");
  auto option = Top<UIOptionPopupState>();
  ASSERT_TRUE(option && option->View);
  // Fixes the starting value, so that a single click is known to switch the effects off.
  In(0, [] { Data::User::Option()->isSFX = true; });
  In(0, [&] { option->View->OnSFXClick(); });
  EXPECT_TRUE(In(0, [] { return SoundManager::Instance()->IsSoundEffectMute(); }));
  EXPECT_TRUE(option->View->selectSFX->goInActive->activeSelf());
  EXPECT_FALSE(option->View->selectSFX->goActive->activeSelf());
  In(0, [&] { option->View->OnBGMClick(); });
  // The music option was not preset, so its value is read after the click and the mute state must
  // be its opposite: with isBGM true, IsBGMMute is false.
  const bool bgm = In(0, [] { return Data::User::Option()->isBGM; });
  EXPECT_EQ(In(0, [] { return SoundManager::Instance()->IsBGMMute(); }), !bgm);

  harness::WorldSpec again("A2");
  // Sharing the first world's data directory makes the new world a restart of the same device,
  // which finds what the first one saved.
  again.dataDirectory = h->world(0).dataDirectory();
  ASSERT_TRUE(h->AddWorld(again));
  // Only Data is initialised and nobody logs in, so the options are checked as the device stored
  // them.
  In(1, [] {
    Data::Instance()->Initialize();
    EXPECT_FALSE(Data::User::Option()->isSFX);
  });
  EXPECT_EQ(In(1, [] { return Data::User::Option()->isBGM; }), bgm);
}

// Runs once for each card. The device's card leads to the cancel callback and the server's card to
// the confirm callback.
TEST_F(OptionPopupsOneWorld, AComparisonCardClosesThePopupThenRunsOnlyItsOwnChoiceOnce) {
  for (bool local : {true, false}) {
    int confirms = 0, cancels = 0;
    // Starts as true, so a callback that never runs also fails the check that the popup was closed
    // by then.
    bool openAtChoice = true;
    In(0, [&] {
      UserData::UserMain other;
      other.level = 7;
      other.exp = 30;
      other.gold = 1234;
      other.trophy = 56;
      UIDataComparisonPopupParam* param = UIDataComparisonPopupParam::Create(other);
      // The callbacks hold references to this iteration's locals, so the popup has to be closed
      // before the iteration ends.
      param->AddConfirmCallback([&] {
        ++confirms;
        openAtChoice = IsOpen<UIDataComparisonPopupState>();
      });
      param->AddCancelCallback([&] {
        ++cancels;
        openAtChoice = IsOpen<UIDataComparisonPopupState>();
      });
      Zindle::UIStateManager::Send(UIDataComparisonPopupState::ROUTE, param);
    });
    auto popup = Top<UIDataComparisonPopupState>();
    ASSERT_TRUE(popup && popup->View);
    UIDataComparisonElement* server = popup->View->elemServer.get();
    UIDataComparisonElement* device = popup->View->elemLocal.get();
    // Experience is shown against the need of the level after the current one. The record is at
    // level 7, so the text is "30/" followed by the need for level 8.
    const std::string next = In(0, [] { return platform::ToString(UserData::UserMain::GetLevelUserExp(8)); });
    EXPECT_EQ(server->textLevel->text(), "7");
    EXPECT_EQ(server->textExp->text(), "30/" + next);
    EXPECT_EQ(server->textGold->text(), "1234");
    EXPECT_EQ(server->textTrophy->text(), "56");
    EXPECT_EQ(server->textTitle->text(), In(0, [] { return LocalizeManager::Localize("LOC_Common_25"); }));
    EXPECT_EQ(device->textTitle->text(), In(0, [] { return LocalizeManager::Localize("LOC_Common_24"); }));
    EXPECT_EQ(device->textGold->text(), In(0, [] { return std::to_string(Data::User::Main()->gold); }));
    In(0, [&] { (local ? device : server)->OnClick(); });
    In(0, [&] { (local ? device : server)->OnClick(); });  // the card is gone with its popup's choices
    EXPECT_FALSE(openAtChoice) << "closed before the choice runs";
    EXPECT_FALSE(IsOpen<UIDataComparisonPopupState>());
    // Two clicks were made but one callback ran: the device's card gives cancels 1 and confirms 0,
    // the server's card the reverse.
    EXPECT_EQ(cancels, local ? 1 : 0);
    EXPECT_EQ(confirms, local ? 0 : 1);
    h->StepRounds(2);
  }
}

TEST_F(OptionPopupsOneWorld, ACardsBarIsTheShareOfTheNextLevelAndZeroWhenItNeedsNone) {
  // The card is built by hand with just the bar and the experience text. SetData must therefore
  // cope with its other references being unset.
  auto element = In(0, [] {
    platform::GameObject* card = platform::GameObject::Create("Card");
    auto* e = card->AddComponent<UIDataComparisonElement>();
    e->sliderExp = platform::GameObject::Create("Bar")->AddComponent<platform::Slider>();
    e->textExp = platform::GameObject::Create("Exp")->AddComponent<platform::Text>();
    return e;
  });
  UserData::UserMain main;
  main.level = 1;
  main.exp = 0;
  In(0, [&] { element->SetData(main); });
  EXPECT_EQ(element->sliderExp->value(), 0.0f);
  const float need = In(0, [] { return UserData::UserMain::GetLevelUserExp(2); });
  ASSERT_GT(need, 0);
  EXPECT_EQ(element->textExp->text(), "0/" + platform::ToString(need));
  // The cast drops the fraction, so the expected share is computed from main.exp instead of being
  // taken as one half. A need of 25, for example, would give 12 and a bar of 0.48.
  main.exp = static_cast<int32_t>(need / 2);
  In(0, [&] { element->SetData(main); });
  EXPECT_NEAR(element->sliderExp->value(), main.exp / need, 1e-6);
  // Define values by which the next level needs nothing: the bar reads 0.
  In(0, [] {
    // Feeds new define values through the import that the login uses. With both the base need and
    // its increase at 0, the need for level 2 becomes 0.
    PacketGame_Login::ImportTitle(
        {{"DefineValue", R"({"DV_NEED_EXP":{"_value":0},"DV_NEED_EXP_INCREACE":{"_value":0}})"}});
  });
  ASSERT_EQ(In(0, [] { return UserData::UserMain::GetLevelUserExp(2); }), 0.0f);
  main.exp = 10;
  In(0, [&] { element->SetData(main); });
  // Dividing 10 by a need of 0 would give infinity in floating point. The bar reads 0 instead,
  // while the text still shows both numbers.
  EXPECT_EQ(element->sliderExp->value(), 0.0f);
  EXPECT_EQ(element->textExp->text(), "10/0");
}

TEST_F(OptionPopupsOneWorld, AFailedOrUnavailableSignInHidesTheOverlayAndLinksNothing) {
  Send(0, "Popup.Option");
  auto option = Top<UIOptionPopupState>();
  ASSERT_TRUE(option && option->View);
  struct Case {
    const char* what;
    // The settings are not put back between the cases, so the refused social login runs with the
    // game services still unavailable.
    std::function<void()> breakKit;
    std::function<void()> click;
  } cases[] = {
      {"no game services", [] { platform::GameServicesKit::Current().settings.available = false; },
       [&] { option->View->OnLoginGoogleClick(); }},
      {"a refused social login",
       [] { platform::SocialKit::Current().settings.login = platform::SocialLoginOutcome::Refused; },
       [&] { option->View->OnLoginFacebookClick(); }},
  };
  for (const Case& c : cases) {
    In(0, [&] {
      // The kit is changed in the same call as the click, so no step can pass between the two.
      c.breakKit();
      c.click();
    });
    // Gives the sign-in time to fail, since its answer may come in a later step than the click.
    h->StepSeconds(1);
    EXPECT_FALSE(LoadingShown()) << c.what;
    EXPECT_FALSE(IsOpen<UIDataComparisonPopupState>()) << c.what;
  }
  In(0, [] {
    EXPECT_FALSE(Data::Network::Main()->isGoogleAccount);
    EXPECT_FALSE(Data::Network::Main()->isFacebookAccount);
  });
}

// --- nickname -------------------------------------------------------------------

class NickNameTest : public OptionPopupsOneWorld {
 protected:
  // Opens the option popup first, so the nickname popup lies on top of it and a test can check
  // what remains after it closes.
  std::shared_ptr<UINickNamePopupState> OpenNick() {
    Send(0, "Popup.Option");
    Send(0, "Popup.NickName");
    return Top<UINickNamePopupState>();
  }
  // The name has to be handed over by OnEndEdit first, because the confirm click carries no text
  // of its own.
  void Confirm(const std::shared_ptr<UINickNamePopupState>& popup, const std::string& name) {
    In(0, [&] {
      popup->View->OnEndEdit(name);
      popup->View->OnConfirmClick();
    });
  }
  // Counts the name checks that world 0's player sent to the backend; 0 means the device refused
  // before asking.
  int Checks() { return CallsOf(PlayerId(0), "CheckNickname"); }
};

TEST_F(NickNameTest, TheFirstChangeIsFreeWithNoGoldAndTheBackendRenamesAndTheAcceptedNameCloses) {
  // With no gold a change that costs anything would be refused, so a successful rename shows that
  // this one was free.
  In(0, [] { Data::User::Main()->gold = 0; });
  auto popup = OpenNick();
  ASSERT_TRUE(popup && popup->View);
  EXPECT_EQ(popup->View->textPrice->text(), "FREE");
  EXPECT_EQ(popup->View->InputField->text(), In(0, [] { return Data::User::Network()->displayName; }));
  Confirm(popup, "Zoomer42");
  // Holds straight after the click: the reply cannot have arrived, because the harness has not
  // been stepped yet.
  EXPECT_TRUE(LoadingShown());
  Step([&] { return !IsOpen<UINickNamePopupState>(); }, "the rename closes the popup");
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(In(0, [] { return Data::User::Network()->displayName; }), "Zoomer42");
  EXPECT_TRUE(IsOpen<UIOptionPopupState>()) << "the option popup below stays";
  // The popup can close before this flag is set, so it gets a wait of its own. Once cNick is true,
  // the next change costs gold.
  Step([&] { return In(0, [] { return Data::User::Main()->cNick; }); }, "the change completed");
  EXPECT_EQ(In(0, [] { return Data::User::Main()->gold; }), 0);
  EXPECT_EQ(Checks(), 1);
}

// The order under test is gold, then same name, then bad word. Each case breaks several rules
// where it can, and the toast tells which check came first.
TEST_F(NickNameTest, TheDeviceChecksRunInOrderAndSendNothingWhenOneRefuses) {
  struct Case {
    const char* name;
    bool changedBefore;
    int32_t gold;
    const char* toast;
  };
  // The price comes from the define table, so the shown price and the "one gold short" cases
  // follow a change there without an edit here.
  const int32_t price = static_cast<int32_t>(In(0, [] {
    return Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_NICK_CHANGE_GOLD_PRICE);
  }));
  ASSERT_GT(price, 0);
  const Case cases[] = {
      {"bitchin", false, 0, "LOC_Toast_16"},
      // the same name comes before the bad word
      {"<same>", false, 0, "LOC_Toast_14"},
      // the gold comes before the same name
      {"<same>", true, price - 1, "LOC_Toast_1"},
      {"Fresh1", true, price - 1, "LOC_Toast_1"},
  };
  // The current name is itself a bad word, so "<same>" breaks two rules at once. Toast 14 shows
  // that the same-name check wins, and with price - 1 gold, toast 1 shows that the gold check
  // comes before both.
  In(0, [] { Data::User::Network()->displayName = "shithead"; });
  for (const Case& c : cases) {
    In(0, [&] {
      Data::User::Main()->cNick = c.changedBefore;
      Data::User::Main()->gold = c.gold;
    });
    auto popup = OpenNick();
    ASSERT_TRUE(popup && popup->View);
    // Emptied after the popups have opened, so their route events are not part of the comparison
    // below.
    In(0, [] { Ears() = {}; });
    if (c.changedBefore) {
      EXPECT_EQ(popup->View->textPrice->text(), std::to_string(price));
    }
    Confirm(popup, std::string(c.name) == "<same>" ? "shithead" : c.name);
    // Compares the whole log: exactly one toast, so no later check ran after the first refusal.
    EXPECT_EQ(UIHeard(), std::vector<std::string>{Toast(c.toast)}) << c.name;
    EXPECT_FALSE(LoadingShown()) << c.name;
    EXPECT_TRUE(IsOpen<UINickNamePopupState>());
    // Clears the stack, so the next case opens a new popup that reads the new cNick and gold.
    In(0, [&] { LobbyOf(0)->RemoveAllPopup(); });
  }
  // Gives a request that was sent after all time to reach the backend before the calls are
  // counted.
  h->StepSeconds(1);
  EXPECT_EQ(Checks(), 0);
}

TEST_F(NickNameTest, WithNoReplyTheOverlayHidesAtFifteenSecondsAndThePopupStays) {
  auto popup = OpenNick();
  ASSERT_TRUE(popup && popup->View);
  // 1 << 20 is 1,048,576 frames, far more than this test steps, so the reply stays out for its
  // whole length.
  In(0, [] { platform::BackendClient::Current().SetLatencyFrames(1 << 20); });
  Confirm(popup, "Patient1");
  EXPECT_TRUE(LoadingShown());
  // The two checks bracket the limit: at 14.5 seconds the overlay is still up, and at 15.5 it is
  // gone.
  h->StepSeconds(14.5);
  EXPECT_TRUE(LoadingShown());
  h->StepSeconds(1);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(IsOpen<UINickNamePopupState>());
}

// Sends the reply event by hand, without a backend call, to separate the popup's reaction from the
// rename itself. Closing this way does not make the option popup below active again.
TEST_F(NickNameTest, TheReplyRunsTheOpenersConfirmOnceAndLeavesThePopupBelowInactive) {
  Send(0, "Popup.Option");
  auto option = Top<UIOptionPopupState>();
  int confirms = 0;
  In(0, [&] {
    Zindle::UIStateManager::Send(
        UINickNamePopupState::ROUTE,
        UINickNamePopupParam::Create()->AddConfirmCallback([&] { ++confirms; })->SetLockClose(true));
  });
  ASSERT_TRUE(IsOpen<UINickNamePopupState>());
  Send(0, "ClosePopup");
  EXPECT_TRUE(IsOpen<UINickNamePopupState>()) << "the sender's lock holds";
  // The lock stops a plain "ClosePopup", but the reply closes the popup in spite of it.
  Send(0, "RES.UpdateNickName");
  EXPECT_FALSE(IsOpen<UINickNamePopupState>());
  EXPECT_EQ(confirms, 1);
  ASSERT_TRUE(option);
  EXPECT_FALSE(option->IsActive);
}

// --- language --------------------------------------------------------------------

TEST_F(OptionPopupsOneWorld, ANewLanguageIsSavedAndSetThenTheTitleRestartsAndTheCurrentOneDoesNothing) {
  using L = platform::SystemLanguage;
  // The saved option and the device's language are set apart on purpose, so the check mark reveals
  // which of them the popup follows.
  In(0, [] {
    Data::User::Option()->systemLanguage = L::English;
    platform::World::Current().application().systemLanguage = L::German;
  });
  Send(0, "Popup.Language");
  auto popup = Top<UILanguagePopupState>();
  ASSERT_TRUE(popup && popup->View);
  auto row = [&](L language) {
    for (const auto& frame : popup->View->languages)
      if (frame->systemLanguage == language) return frame.get();
    // The cast gives both return statements the same type, which the lambda's deduced return type
    // requires. The result is null when no row has that language.
    return static_cast<UILanguageFrame*>(nullptr);
  };
  ASSERT_TRUE(row(L::English) && row(L::French) && row(L::German));
  EXPECT_TRUE(row(L::English)->goCheck->activeSelf());
  EXPECT_FALSE(row(L::German)->goCheck->activeSelf()) << "the saved option, not the device";
  EXPECT_EQ(row(L::French)->textLanguage->text(), In(0, [] { return LocalizeManager::Localize("LOC_Language_1_7"); }));

  In(0, [&] { row(L::English)->OnClick(); });
  // Clicking the current language asks for no title scene and, as the next check shows, sends no
  // click event either.
  EXPECT_TRUE(In(0, [] { return Ears().game.empty(); }));
  EXPECT_FALSE(HeardUI(0, UILanguageFrame::CLICK_EVENT));

  In(0, [&] { row(L::French)->OnClick(); });
  // The title scene is only requested here, since GameEarshot loads nothing. The saved and active
  // language can thus be read in the same world.
  EXPECT_EQ(In(0, [] { return Ears().game; }), std::vector<std::string>{"OnTitleScene"});
  EXPECT_EQ(In(0, [] { return Zindle::ZindleContext::SystemLanguage(); }), L::French);
  EXPECT_EQ(In(0, [] { return Data::User::Option()->systemLanguage; }), L::French);
  // A second world on the same data directory shows that the choice was written to the device and
  // not just kept in memory.
  harness::WorldSpec again("A2");
  again.dataDirectory = h->world(0).dataDirectory();
  ASSERT_TRUE(h->AddWorld(again));
  EXPECT_EQ(In(1,
               [] {
                 Data::Instance()->Initialize();
                 return Data::User::Option()->systemLanguage;
               }),
            L::French);
}

// --- linking -------------------------------------------------------------------------

// Two accounts on two devices, one Facebook user: B links first, so A's link
// finds the Facebook account held by B's game account.
class LinkTest : public OptionPopupsTest {
 protected:
  // The order matters: B must have finished linking before A opens its option popup, or A's link
  // would find the Facebook account free.
  void SetUp() override {
    harness::WorldSpec a("A"), b("B");
    a.kits = [](harness::KitSettings& k) { k.social.userId = "10000000000777"; };
    b.kits = a.kits;
    StartHarness({a, b});
    Boot(0);
    Boot(1);
    In(1, [] { Data::User::Main()->gold = 0; });
    Send(1, "Popup.Option");
    auto optionB = Top<UIOptionPopupState>(1);
    ASSERT_TRUE(optionB && optionB->View);
    In(1, [&] { optionB->View->OnLoginFacebookClick(); });
    Step([&] { return In(1, [] { return Data::Network::Main()->isFacebookAccount; }); }, "B's link");
    // The flag and the overlay can change in different steps, so each is waited for.
    Step([&] { return !LoadingShown(1); }, "B's overlay");
    otherPlayer = PlayerId(1);
    // Read after the link instead of being taken as the 0 set above, so the tests compare with
    // what B's record really holds.
    otherGold = In(1, [] { return Data::User::Main()->gold; });
    Send(0, "Popup.Option");
    option = Top<UIOptionPopupState>(0);
    ASSERT_TRUE(option && option->View);
  }
  // A's Facebook button, up to the comparison popup.
  std::shared_ptr<UIDataComparisonPopupState> LinkA() {
    In(0, [&] { option->View->OnLoginFacebookClick(); });
    EXPECT_TRUE(LoadingShown());
    auto r = h->StepUntil([&] { return IsOpen<UIDataComparisonPopupState>(); }, 10, "the comparison");
    // GoogleTest's fatal assertions need a function returning void, so this one only records the
    // failure and the callers assert the returned popup.
    EXPECT_TRUE(r) << r.failure;
    return Top<UIDataComparisonPopupState>();
  }
  // The image shows the atlas sprite of that name.
  bool Shows(size_t world, const platform::Ref<platform::Image>& image, const char* name) {
    // The first test guards against a false match: without it, an image with no sprite would equal
    // a sprite name that is not found.
    return In(world, [&] { return image->sprite() && image->sprite() == ResourceManager::GetSprite(name); });
  }

  std::shared_ptr<UIOptionPopupState> option;
  std::string otherPlayer;
  int32_t otherGold = 0;
};

TEST_F(LinkTest, TheFirstLinkSetsTheFlagAndAClickOnALinkedPlatformDoesNothing) {
  auto optionB = Top<UIOptionPopupState>(1);
  EXPECT_TRUE(Shows(1, optionB->View->imageFacebookButton, "Btn_MainButton_Green"));
  EXPECT_TRUE(Shows(1, optionB->View->imageGoogleButton, "Btn_MainButton_Blue"));
  In(1, [&] { optionB->View->OnLoginFacebookClick(); });
  // An accepted click raises the overlay at once, as LinkA checks, so its absence here means that
  // no new link was started.
  EXPECT_FALSE(LoadingShown(1));
}

TEST_F(LinkTest, AnOwnedAccountShowsBothRecordsAndThisDeviceIsFlaggedOnlyAfterTheForcedLink) {
  auto comparison = LinkA();
  ASSERT_TRUE(comparison && comparison->View);
  EXPECT_FALSE(LoadingShown());
  // The server's card holds the record of B's account, which owns the Facebook user, and the
  // device's card holds A's own.
  EXPECT_EQ(comparison->View->elemServer->textGold->text(), std::to_string(otherGold));
  EXPECT_EQ(comparison->View->elemLocal->textGold->text(),
            In(0, [] { return std::to_string(Data::User::Main()->gold); }));
  EXPECT_FALSE(In(0, [] { return Data::Network::Main()->isFacebookAccount; }));

  // Choosing the device's card keeps A's game account and forces the Facebook user onto it.
  In(0, [&] { comparison->View->OnLocalDataClick(); });
  EXPECT_FALSE(IsOpen<UIDataComparisonPopupState>());
  EXPECT_FALSE(In(0, [] { return Data::Network::Main()->isFacebookAccount; })) << "not before the reply";
  Step([&] { return In(0, [] { return Data::Network::Main()->isFacebookAccount; }); }, "the forced link");
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(Shows(0, option->View->imageFacebookButton, "Btn_MainButton_Green"));
  // The forced link leaves the player as it was: the login id still matches A's own record and is
  // not B's.
  EXPECT_EQ(PlayerId(0), In(0, [] { return Data::User::Network()->playfabId; }));
  EXPECT_NE(PlayerId(0), otherPlayer);
}

TEST_F(LinkTest, AFailedForcedLinkLeavesTheFlagAndToasts) {
  auto comparison = LinkA();
  ASSERT_TRUE(comparison && comparison->View);
  In(0, [&] {
    // Armed only after LinkA, because A's first link uses the same call and would have used up the
    // failure.
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::InternalServerError, "down"), "LinkFacebookAccount");
    comparison->View->OnLocalDataClick();
  });
  Step([&] { return HeardUI(0, Toast("LOC_Toast_19")); }, "the toast");
  EXPECT_FALSE(In(0, [] { return Data::Network::Main()->isFacebookAccount; }));
  EXPECT_FALSE(LoadingShown());
}

TEST_F(LinkTest, TheLinkedAccountLogsInAndReloadsTheLobbyWithItsRecordsAlsoAfterARestart) {
  auto comparison = LinkA();
  ASSERT_TRUE(comparison && comparison->View);
  In(0, [&] { comparison->View->OnServerDataClick(); });
  EXPECT_TRUE(LoadingShown());
  // The log was empty after Boot, so its first game event marks the end of the login and the
  // request for the lobby.
  Step([&] { return In(0, [] { return !Ears().game.empty(); }); }, "the lobby reload");
  EXPECT_EQ(In(0, [] { return Ears().game; }), std::vector<std::string>{"OnLobbyScene"});
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(PlayerId(0), otherPlayer);
  // Leaves time for the records of the account now logged in to arrive before the gold is
  // compared.
  h->StepSeconds(3);
  EXPECT_EQ(In(0, [] { return Data::User::Main()->gold; }), otherGold);

  harness::WorldSpec again("A2");
  again.dataDirectory = h->world(0).dataDirectory();
  again.kits = [](harness::KitSettings& k) { k.social.userId = "10000000000777"; };
  ASSERT_TRUE(h->AddWorld(again));
  // B is world 1 here, so the restarted device is world 2. It must log in to B's account again,
  // not to the one A started with.
  Boot(2);
  EXPECT_EQ(PlayerId(2), otherPlayer);
}

TEST_F(LinkTest, AFailedLoginAlertsAndStaysWithoutAReload) {
  auto comparison = LinkA();
  ASSERT_TRUE(comparison && comparison->View);
  // Stored before the attempt, so that the last check can show that the failed login did not
  // switch the player.
  const std::string self = PlayerId(0);
  In(0, [&] {
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::InternalServerError, "down"), "LoginWithFacebook");
    comparison->View->OnServerDataClick();
  });
  Step([&] { return IsOpen<UIAlertPopupState>(); }, "the alert");
  // Keeps stepping after the alert, so a reload that came late would still be caught.
  h->StepSeconds(1);
  EXPECT_TRUE(In(0, [] { return Ears().game.empty(); })) << "no reload";
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(PlayerId(0), self);
}

// The comparison is meant for an account that another player holds. InvalidParams is a different
// error, so the attempt ends with the overlay hidden and the flag unset.
TEST_F(LinkTest, ALinkErrorOfAnotherKindHidesTheOverlayWithoutAComparison) {
  In(0, [&] {
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::InvalidParams, "bad"), "LinkFacebookAccount");
    option->View->OnLoginFacebookClick();
  });
  h->StepSeconds(2);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(IsOpen<UIDataComparisonPopupState>());
  EXPECT_FALSE(In(0, [] { return Data::Network::Main()->isFacebookAccount; }));
}

}  // namespace
