// The shop popup in the lobby on the game's backend with scripted ads and
// store kits: the ad pack and a store pack are granted once per proof, fly in
// and save; a lost answer and its repeat grant once (the used proof's
// balances are taken); a failed payment sends nothing; after the last failed
// repeat the overlay hides, a toast says the pack comes later and the store
// purchase stays pending.
#include "LobbyPopupWorld.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "platform/sdk/AdsKit.h"
#include "platform/sdk/PurchasingKit.h"
#include "ui/popups/lobby/UIShopPopup.h"

namespace lobbytest {
namespace {

constexpr const char* kAdPack = "Shop_10101";     // 150 gold for an ad
constexpr const char* kStorePack = "Shop_10102";  // 1000 gold for InApp_Consumable_Gold_2

class ShopPopupTest : public LobbyPopupTest {
 protected:
  void SetUp() override {
    LobbyPopupTest::SetUp();
    In([] { InAppManager::Instance()->Initialize(); });
    Await([] { return InAppManager::Instance()->IsInitialized(); }, "the store");
    Await([] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }, "a rewarded ad");
  }
  std::shared_ptr<UIShopPopupState> OpenShop() {
    Open("Popup.Shop");
    auto popup = Top<UIShopPopupState>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  // The card path of a shop row.
  std::string Card(UIShopPopupState& popup, const std::string& key) {
    return In([&]() -> std::string {
      UIBaseShopElement* card = popup.View->GetShopGoldElement(key);
      return card ? "Body/Frame/" + card->gameObject()->name() : std::string("none");
    });
  }
  // The grant function answers nothing for the next `lost` calls, granting
  // or not as asked: a reply lost on the way, or a backend that fails.
  void LoseAnswers(int lost, bool grant) {
    const platform::FunctionHandler original = *h->backend().functions().Find("PurchaseShopItem");
    auto left = std::make_shared<int>(lost);
    h->backend().Register("PurchaseShopItem",
                          [this, original, left, grant](platform::FunctionContext& c, const JsonValue& p) {
                            proofs.push_back(p.value("receipt", std::string()));
                            if (*left <= 0) return original(c, p);
                            --*left;
                            if (grant) (void)original(c, p);
                            return platform::FunctionOutcome::NoResult();
                          });
  }
  // The proof each grant carried.
  std::vector<std::string> proofs;
  bool Overlay() {
    return In([] { return UIManager::Instance()->Loading->IsDisplay(); });
  }
  std::vector<std::string> Pending() {
    return In([] { return platform::PurchasingKit::Current().PendingPurchases(); });
  }
};

TEST_F(ShopPopupTest, TheAdAndStorePacksAreGrantedOnceFlyInAndSave) {
  auto popup = OpenShop();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Heard().back(), "SetCurrencyCanvasOrder 11000");
  ASSERT_EQ(popup->View->shopGoldFrame->shopElements.size(), 6u);
  EXPECT_NE(Card(*popup, kAdPack), "none");

  Press(popup->View.get(), Card(*popup, kAdPack));
  Await([&] { return Calls("PurchaseShopItem") == 1 && !UIManager::Instance()->Loading->IsDisplay(); }, "the ad grant");
  Await([&] { return Count("OnRefreshGoods") > 0; }, "the first icon", 10);
  EXPECT_EQ(Gold(), 150);
  EXPECT_EQ(ServerGold(), 150);
  EXPECT_EQ(Saved("main").value("gold", -1), 150);

  Press(popup->View.get(), Card(*popup, kStorePack));
  Await([&] { return Calls("PurchaseShopItem") == 2 && Pending().empty(); }, "the store grant");
  h->StepSeconds(3);
  EXPECT_EQ(Gold(), 1150);
  EXPECT_EQ(ServerGold(), 1150);
  EXPECT_EQ(Saved("main").value("gold", -1), 1150);
  EXPECT_FALSE(Overlay());
  h->StepSeconds(3);
  EXPECT_EQ(Calls("PurchaseShopItem"), 2) << "no repeat after a grant";

  In([] { Zindle::UIStateManager::Send("ClosePopup"); });
  h->StepRounds(2);
  EXPECT_EQ(Heard().back(), "SetCurrencyCanvasOrder 0");
}

TEST_F(ShopPopupTest, ALostAnswerAndItsRepeatGrantOnce) {
  auto popup = OpenShop();
  ASSERT_NE(popup, nullptr);
  LoseAnswers(1, true);
  Press(popup->View.get(), Card(*popup, kStorePack));
  Await([&] { return Calls("PurchaseShopItem") == 2; }, "the repeat");
  Await([&] { return Pending().empty(); }, "the purchase completed");
  h->StepSeconds(3);
  EXPECT_EQ(ServerGold(), 1000) << "one proof, one grant";
  EXPECT_EQ(Gold(), 1000) << "the used proof's balance is taken";
  EXPECT_EQ(Saved("main").value("gold", -1), 1000);
  EXPECT_FALSE(Overlay());
  ASSERT_EQ(proofs.size(), 2u);
  EXPECT_FALSE(proofs[0].empty());
  EXPECT_EQ(proofs[1], proofs[0]) << "the repeat carries the same proof";
}

TEST_F(ShopPopupTest, AFailedPaymentSendsNothing) {
  auto popup = OpenShop();
  ASSERT_NE(popup, nullptr);
  In([] { platform::AdsKit::Current().settings.rewardedShow = platform::AdShowOutcome::ClosedEarly; });
  Press(popup->View.get(), Card(*popup, kAdPack));
  h->StepSeconds(3);
  EXPECT_EQ(Calls("PurchaseShopItem"), 0);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopPopupTest, AfterTheLastFailedRepeatTheOverlayHidesAndAToastSaysThePackComesLater) {
  auto popup = OpenShop();
  ASSERT_NE(popup, nullptr);
  LoseAnswers(UIShopPopupState::kGrantTries, false);
  Press(popup->View.get(), Card(*popup, kStorePack));
  const std::string later = "OnToast " + In([] { return LocalizeManager::Localize("LOC_Toast_ShopGrantLater"); });
  Await([&] { return Count(later) == 1; }, "the toast", 15);
  EXPECT_EQ(Calls("PurchaseShopItem"), UIShopPopupState::kGrantTries);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(Pending(), std::vector<std::string>{kGold2}) << "the store purchase waits for a later grant";
  h->StepSeconds(3);
  EXPECT_EQ(Calls("PurchaseShopItem"), UIShopPopupState::kGrantTries) << "no more repeats";
  ASSERT_FALSE(proofs.empty());
  EXPECT_FALSE(proofs.front().empty());
  EXPECT_EQ(proofs, std::vector<std::string>(UIShopPopupState::kGrantTries, proofs.front()));
  EXPECT_EQ(ServerGold(), 0);
}

}  // namespace
}  // namespace lobbytest
