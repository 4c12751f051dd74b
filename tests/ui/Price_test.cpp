// The price label: "FREE" for free and ad offers, the store's text for cash
// (or "$ " and the table price while the store has none), the amount and the
// currency icon for gold and gems.
#include <gtest/gtest.h>

#include <string>

#include "UIWorld.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/resources/ResourceManager.h"
#include "platform/sdk/PurchasingKit.h"
#include "tables/TableAccess.h"
#include "ui/widgets/UIPrice.h"

namespace {

using uitest::TextOf;
using Zindle::Table::PriceType;

// Builds one price label by hand and checks what SetPrice does to its text and coin image. The
// label is created dormant, given its parts and only then woken, so that they are in place when it
// starts. One test runs through the types that need no store; the other takes cash from no store,
// through a ready store, to a product the store does not know.
class PriceTest : public ::testing::Test {
 protected:
  // The world has to exist before SetUp creates the label in it.
  uitest::UIWorld w;
  UIPrice* price = nullptr;

  void SetUp() override {
    price = uitest::Dormant<UIPrice>("Price");
    price->textPrice = uitest::MakeText("Text");
    price->imageCoin = platform::GameObject::Create("Coin")->AddComponent<platform::Image>();
    uitest::Wake(price);
  }
  bool CoinShown() const { return price->imageCoin->gameObject()->activeSelf(); }
  // The first in-app row's key and its store id.
  static std::pair<std::string, std::string> FirstInApp() {
    // A missing or empty table gives two empty strings, which the test catches by asserting the
    // key.
    const auto* rows = Zindle::Table::TableAccess::GetTableInAppDictionary();
    if (rows == nullptr || rows->empty()) return {};
    return {rows->begin()->first, rows->begin()->second.googleID()};
  }
};

TEST_F(PriceTest, EachTypeShowsItsTextAndCoin) {
  struct Case {
    PriceType type;
    float amount;
    const char* text;
    bool coin;
  };
  // One label serves all cases in turn, so Ads after Free also proves that a hidden coin comes
  // back. Free ignores its amount of 100, while 0 gold shows "0" and not "FREE".
  for (const Case& c : {Case{PriceType::Gold, 100, "100", true}, Case{PriceType::Gem, 2.5f, "2.5", true},
                        Case{PriceType::Free, 100, "FREE", false}, Case{PriceType::Ads, 100, "FREE", true},
                        Case{PriceType::Gold, 0, "0", true}}) {
    price->SetPrice(c.type, c.amount, "");
    EXPECT_EQ(price->priceType, c.type);
    EXPECT_EQ(TextOf(price->textPrice.get()), c.text) << static_cast<int>(c.type);
    EXPECT_EQ(CoinShown(), c.coin) << static_cast<int>(c.type);
    if (c.coin) {
      EXPECT_EQ(price->imageCoin->sprite(), ResourceManager::GetSprite(c.type));
    }
  }
}

TEST_F(PriceTest, CashShowsTheStoresTextOrTheTablePrice) {
  auto [key, storeId] = FirstInApp();
  ASSERT_FALSE(key.empty());
  price->SetPrice(PriceType::Cash, 0.99f, key);
  EXPECT_EQ(TextOf(price->textPrice.get()), "$ 0.99") << "no store yet";
  EXPECT_FALSE(CoinShown());

  // The offer is listed under the store id, but SetPrice receives the table key, so the label has
  // to get from one to the other.
  platform::PurchasingKit::Of(w.world()).settings.offers = {platform::StoreOffer{storeId,
                                                                                 "\xE2\x82\xA9"
                                                                                 "1,200",
                                                                                 1200, "KRW", "Gold", true}};
  InAppManager::Instance()->Initialize();
  w.Seconds(0.2);
  ASSERT_TRUE(InAppManager::Instance()->IsInitialized());
  price->SetPrice(PriceType::Cash, 0.99f, key);
  EXPECT_EQ(TextOf(price->textPrice.get()),
            "\xE2\x82\xA9"
            "1,200");
  // With the store ready, a key it cannot match still falls back to "$ " and the amount passed in.
  price->SetPrice(PriceType::Cash, 0.99f, "no-such-product");
  EXPECT_EQ(TextOf(price->textPrice.get()), "$ 0.99");
}

}  // namespace
