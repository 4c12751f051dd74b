// The test-mode panel of the title: its cards in a test build, none in a
// normal one, and its start button handing over to the game with the flags
// chosen, for this run only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevToolsWorld.h"
#include "devtools/testmode/TestModeManager.h"
#include "framework/events/EventName.h"
#include "framework/states/BaseGameState.h"
#include "framework/states/GameStateManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/ui/UITest.h"

namespace {

using devtoolstest::DevToolsWorld;

// Stands for the title run state: counts what the game state manager gets.
int testModeLoadRequests = 0;
struct TestModeTitleProbe : Zindle::BaseGameState {
  void OnEvent(Zindle::EventMessage& msg) override {
    if (msg.Msg == Zindle::EventName::OnStartLoadScene) ++testModeLoadRequests;
  }
};

TestModeManager* TestModePanel() {
  const auto* original = platform::Resources::Load<TestModeManager>(TestModeManager::TemplatePath);
  EXPECT_NE(original, nullptr);
  return original ? platform::Instantiate(original) : nullptr;
}

std::vector<TestModeElement*> TestModeCards(TestModeManager& panel) {
  std::vector<TestModeElement*> cards;
  platform::Transform* offset = panel.rtOffset.get();
  for (int i = 0; i < offset->childCount(); ++i)
    if (auto* card = offset->GetChild(i)->gameObject()->GetComponent<TestModeElement>()) cards.push_back(card);
  return cards;
}

std::string TestModeReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(TestModeScreen, OutsideTestModeThePanelIsHiddenWithoutCards) {
  DevToolsWorld w(false);
  TestModeManager* panel = TestModePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->inner->activeSelf());
  EXPECT_TRUE(panel->cheatCardDictionary.empty());
  EXPECT_EQ(panel->rtOffset->childCount(), 0);
}

TEST(TestModeScreen, InTestModeSevenCardsInOrderShowTheFlagsAndNothingElse) {
  DevToolsWorld w;
  GlobalDataAsset* flags = GlobalData::Data();
  flags->developBackendSecretKey = "dev-secret-7f3a";
  flags->releaseBackendSecretKey = "rel-secret-91bc";
  TestModeManager* panel = TestModePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->inner->activeSelf());
  const std::vector<std::pair<std::string, bool>> expected{
      {"IsDestroyData", false}, {"IsShowTutorial", true}, {"IsContentLock", true}, {"IsAds", true},
      {"IsEventLog", true},     {"IsReportLog", false},   {"IsAI", true}};
  const auto cards = TestModeCards(*panel);
  ASSERT_EQ(cards.size(), expected.size());
  float lastY = 1.0f;
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(cards[i]->textTitle->text(), expected[i].first);
    EXPECT_TRUE(cards[i]->toggle->gameObject()->activeSelf());
    EXPECT_FALSE(cards[i]->dropdown->gameObject()->activeSelf());
    EXPECT_EQ(cards[i]->toggle->isOn(), expected[i].second);
    EXPECT_EQ(cards[i]->cheatObject, TestModeElement::CheatValue(expected[i].second));
    EXPECT_EQ(panel->cheatCardDictionary.at(expected[i].first).get(), cards[i]);
    const float y = dynamic_cast<platform::RectTransform*>(cards[i]->transform())->anchoredPosition().y;
    EXPECT_LT(y, lastY);  // one under the other
    lastY = y;
  }
  // No label of the panel shows a key or an id of the asset.
  for (const platform::Text* label : panel->gameObject()->GetComponentsInChildren<platform::Text>(true)) {
    for (const std::string& secret : {flags->developBackendSecretKey, flags->releaseBackendSecretKey,
                                      flags->developBackendTitleId, flags->developRoomAppId})
      EXPECT_EQ(label->text().find(secret), std::string::npos) << label->text();
  }
}

TEST(TestModeScreen, StartGameWritesTheSwitchedFlagsSendsOnStartLoadSceneOnceAndHidesThePanel) {
  const std::filesystem::path asset =
      std::filesystem::path(ZINDLE_SOURCE_DIR) / "content" / "Resources" / "GlobalData" / "GlobalData.asset.json";
  const std::string assetBefore = TestModeReadFile(asset);
  {
    DevToolsWorld w;
    testModeLoadRequests = 0;
    Zindle::GameStateManager::Instance()->SetNextStateImmediately<TestModeTitleProbe>();
    TestModeManager* panel = TestModePanel();
    ASSERT_NE(panel, nullptr);
    w.Step();
    ASSERT_TRUE(GlobalData::IsAds());
    const bool prologue = GlobalData::IsShowPrologue();
    // The tester switches IsAds off and IsReportLog on, then starts.
    for (const char* name : {"IsAds", "IsReportLog"}) {
      auto centre = platform::UITest::ScreenCenter(panel->cheatCardDictionary.at(name)->toggle->gameObject());
      ASSERT_TRUE(centre) << centre.message();
      platform::UITest::ClickAt(*centre);
    }
    EXPECT_EQ(panel->cheatCardDictionary.at("IsAds")->cheatObject, TestModeElement::CheatValue(false));
    EXPECT_TRUE(GlobalData::IsAds());  // nothing written before the start
    auto started = platform::UITest::Click("/TestModeManager(Clone)/Inner/StartButton");
    ASSERT_TRUE(started) << started.message();
    EXPECT_EQ(testModeLoadRequests, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(GlobalData::IsAds());  // an ad purchase now succeeds without an ad
    EXPECT_TRUE(GlobalData::IsReportLog());
    EXPECT_EQ(GlobalData::IsShowPrologue(), prologue);
    EXPECT_TRUE(GlobalData::IsShowTutorial());
    // The hidden panel takes no second start.
    {
      platform::LogCapture quiet;
      EXPECT_FALSE(platform::UITest::Click("/TestModeManager(Clone)/Inner/StartButton"));
    }
    w.Step();
    EXPECT_EQ(testModeLoadRequests, 1);
  }
  // For this run only: the asset is as it was, and a new run reads its value.
  EXPECT_EQ(TestModeReadFile(asset), assetBefore);
  DevToolsWorld again;
  EXPECT_TRUE(GlobalData::IsAds());
  EXPECT_FALSE(GlobalData::IsReportLog());
}

TEST(TestModeScreen, ALanguageCardOffersItsLanguageFirstAndReadsBackTheChoice) {
  DevToolsWorld w;
  TestModeManager* panel = TestModePanel();
  ASSERT_NE(panel, nullptr);
  panel->AddCheatCard("ForceLanguage", platform::SystemLanguage::Thai);
  TestModeElement* card = panel->cheatCardDictionary.at("ForceLanguage").get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->dropdown->gameObject()->activeSelf());
  EXPECT_FALSE(card->toggle->gameObject()->activeSelf());
  std::vector<std::string> options;
  for (const auto& option : card->dropdown->options()) options.push_back(option.text);
  EXPECT_EQ(options, (std::vector<std::string>{"Thai", "Korean", "English", "ChineseSimplified", "ChineseTraditional",
                                               "Russian", "Japanese", "French", "German", "Portuguese", "Spanish"}));
  EXPECT_EQ(card->dropdown->value(), 0);
  card->dropdown->SetValue(2);
  EXPECT_EQ(card->cheatObject, TestModeElement::CheatValue(platform::SystemLanguage::English));
  // A text that names no language gives the first of the engine's list.
  auto edited = card->dropdown->options();
  edited[3].text = "Klingon";
  card->dropdown->SetOptions(edited);
  card->dropdown->SetValue(3);
  EXPECT_EQ(card->cheatObject, TestModeElement::CheatValue(platform::SystemLanguage::Afrikaans));
  // A card of a value with no control shows nothing; a name that is no flag is not written.
  panel->AddCheatCard("Nothing", TestModeElement::CheatValue());
  TestModeElement* none = panel->cheatCardDictionary.at("Nothing").get();
  EXPECT_FALSE(none->toggle->gameObject()->activeSelf());
  EXPECT_FALSE(none->dropdown->gameObject()->activeSelf());
  panel->AddCheatCard("IsTestMode", false);
  panel->SaveData();
  EXPECT_TRUE(GlobalData::IsTestMode());
}

}  // namespace
