// The character collection and info popups in the lobby on the game's
// backend: the cards come from "UIPool" once per popup, the first saved unit
// is selected, too little gold shows the toast, two upgrades and a close send
// one "UpgradeUnit" with the final level that the backend charges, and a
// refused upgrade is rolled back and saved.
#include "LobbyPopupWorld.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "tables/TableAccess.h"
#include "ui/popups/lobby/UICharacterCollectionPopup.h"
#include "ui/popups/lobby/UICharacterInfoPopup.h"

namespace lobbytest {
namespace {

class CharacterPopupsTest : public LobbyPopupTest {
 protected:
  // The server's balance and the client's, set apart on purpose.
  void Balances(int32_t server, int32_t client) {
    Call("TestGive", JsonValue{{"amount", server - ServerGold()}});
    In([&] { Data::User::Main()->gold = client; });
  }
  std::shared_ptr<UICharacterInfoPopupState> OpenInfo() {
    Open("Popup.CharacterCollection");
    auto collection = Top<UICharacterCollectionPopupState>();
    EXPECT_NE(collection, nullptr);
    if (!collection) return nullptr;
    Press(collection->View.get(), "Body/UpgradeButton");
    h->StepRounds(2);
    return Top<UICharacterInfoPopupState>();
  }
  void CloseTop() {
    In([] { Zindle::UIStateManager::Send("ClosePopup"); });
    h->StepRounds(2);
  }
  std::string FirstKey() {
    return In([] { return Data::User::Unit()->units.front().key; });
  }
  int32_t Level(const std::string& key) {
    return In([&] { return Data::User::Unit()->FindUnitData(key)->lv; });
  }
};

TEST_F(CharacterPopupsTest, TheCollectionBuildsItsCardsOnceAndSelectsTheFirstSavedUnit) {
  Open("Popup.CharacterCollection");
  auto collection = Top<UICharacterCollectionPopupState>();
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(Heard().back(), "SetCurrencyCanvasOrder 1000");
  EXPECT_EQ(collection->Model->selectUnitKey, FirstKey());
  UICharacterCollectionPopupView* view = collection->View.get();
  const size_t rows = In([] { return Zindle::Table::TableAccess::GetTableUnitDictionary()->size(); });
  ASSERT_EQ(view->elements.size(), rows);
  In([&] {
    EXPECT_TRUE(PoolManager::UIPool()->IsSpawned(view->elements[0].get()));
    EXPECT_EQ(view->scrollSnap->numberOfPanels(), static_cast<int>(rows));
    EXPECT_TRUE(view->goUpgradeButton->activeSelf());
  });
  // A card's click moves the carousel; the panel selects the saved unit there.
  const std::string second = In([] { return Data::User::Unit()->units[1].key; });
  In([&] { view->elements[1]->OnElemClick(); });
  h->StepRounds(2);
  EXPECT_EQ(collection->Model->selectUnitKey, second);

  // The info popup above hides the cards; closing it shows them again.
  Press(view, "Body/UpgradeButton");
  h->StepRounds(2);
  ASSERT_NE(Top<UICharacterInfoPopupState>(), nullptr);
  EXPECT_FALSE(In([&] { return view->elements[0]->gameObject()->activeSelf(); }));
  CloseTop();
  EXPECT_TRUE(In([&] { return view->elements[0]->gameObject()->activeSelf(); }));
  EXPECT_EQ(view->elements.size(), rows) << "built once per popup";
  CloseTop();
  EXPECT_EQ(Heard().back(), "SetCurrencyCanvasOrder");
  In([&] { EXPECT_FALSE(PoolManager::UIPool()->IsSpawned("UIUnitCollectionElement")); });
}

TEST_F(CharacterPopupsTest, TooLittleGoldShowsTheToastAndChangesNothing) {
  const std::string key = FirstKey();
  auto info = OpenInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(In([&] { return info->View->textLevel->text(); }), "LV 1");
  EXPECT_EQ(In([&] { return info->View->textUpgradePrice->text(); }), "100");
  Press(info->View.get(), "Body/UpgradeButton");
  EXPECT_EQ(Heard().back(), "OnToast " + In([] { return LocalizeManager::Localize("LOC_Toast_1"); }));
  EXPECT_EQ(Level(key), 1);
  CloseTop();
  h->StepRounds(5);
  EXPECT_EQ(Calls("UpgradeUnit"), 0) << "a close without upgrades sends none";
}

TEST_F(CharacterPopupsTest, TwoUpgradesAndACloseSendOneRequestThatTheBackendCharges) {
  const std::string key = FirstKey();
  Balances(1500, 1000);
  auto info = OpenInfo();
  ASSERT_NE(info, nullptr);
  Press(info->View.get(), "Body/UpgradeButton");
  Press(info->View.get(), "Body/UpgradeButton");
  EXPECT_EQ(Level(key), 3);
  EXPECT_EQ(Gold(), 1000 - 100 - 200) << "charged locally at once";
  EXPECT_EQ(In([&] { return info->View->textLevel->text(); }), "LV 3");
  EXPECT_EQ(Saved("unit")["units"][0].value("lv", 0), 3);
  h->StepRounds(3);
  EXPECT_EQ(Calls("UpgradeUnit"), 0) << "nothing is sent before the close";
  Heard().clear();
  CloseTop();
  ASSERT_FALSE(Heard().empty());
  EXPECT_EQ(Heard().front(), "RES.UpgradeUnit") << "the collection hears it at once";
  Await([&] { return Count("RES.UpgradeUnit") >= 2; }, "the reply");
  EXPECT_EQ(Calls("UpgradeUnit"), 1);
  EXPECT_EQ(ServerGold(), 1200);
  EXPECT_EQ(Gold(), 1200) << "the backend's balance stands";
  EXPECT_EQ(Level(key), 3);
}

TEST_F(CharacterPopupsTest, AnUpgradeTheServerCannotAffordIsRolledBackAndSaved) {
  const std::string key = FirstKey();
  Balances(50, 1000);
  auto info = OpenInfo();
  ASSERT_NE(info, nullptr);
  Press(info->View.get(), "Body/UpgradeButton");
  EXPECT_EQ(Level(key), 2);
  CloseTop();
  Await([&] { return Level(key) == 1; }, "the rollback");
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(ServerGold(), 50);
  EXPECT_EQ(Saved("unit")["units"][0].value("lv", 0), 1);
  EXPECT_EQ(Saved("main").value("gold", -1), 1000);
}

}  // namespace
}  // namespace lobbytest
