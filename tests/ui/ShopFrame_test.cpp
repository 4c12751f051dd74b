// The shop frame over the player's gold menu with a scripted store: cards
// filled index by index with their row's price, icon and amount; the event
// goes once for a bought card and not at all for a cancelled purchase; a
// menu of another type is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/resources/ResourceManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/sdk/PurchasingKit.h"
#include "tables/TableAccess.h"
#include "ui/widgets/UIShopFrame.h"

namespace shopframetest {

// Fills a shop frame, put together by hand from cards, with shop entries and buys from it through
// a scripted store. ShopJournal sits as a UI sub state and notes the messages that carry a shop
// entry, as the message name and the entry's key. The store's offers have to be set before
// InAppManager initialises, and time must pass for the store to answer. A test then builds a
// Frame, enters it with a pointer to a menu, clicks a card, lets time run and compares the
// journal.
class ShopJournal : public Zindle::BaseUISubState<> {
 public:
  // Static, so the list outlives the sub state and carries over between tests; the fixture clears
  // it before adding a new journal.
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    UserData::ShopData* entry = nullptr;
    // Messages with another payload or a null entry are skipped, so comparing the whole list sees
    // shop events alone.
    if (Zindle::TryCast(msg.InParams, entry) && entry) Heard().push_back(msg.Msg + " " + entry->key);
  }
};

}  // namespace shopframetest

namespace {

using shopframetest::ShopJournal;
using uitest::TextOf;

class ShopFrameTest : public ::testing::Test {
 protected:
  ShopFrameTest() {
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    ResourceManager::Instance()->Initialize();
    LocalizeManager::Instance()->Initialize();
    ShopJournal::Heard().clear();
    Zindle::UIStateManager::Instance()->AddSubStateImmediately<ShopJournal>();
    menu = &Data::User::Shop()->goldData;
    // The tests index straight into the entries, so an empty menu is filled first.
    if (menu->datas.empty()) Data::User::Shop()->OnStart();
    // Every in-app row on sale, its price text "P<key>".
    auto& kit = platform::PurchasingKit::Of(w.world());
    // Giving each offer the price text "P" plus its row key lets a test work out the expected
    // price of a card from the table alone.
    for (const auto& [key, row] : *Zindle::Table::TableAccess::GetTableInAppDictionary())
      kit.settings.offers.push_back(platform::StoreOffer{row.googleID(), "P" + key, 1, "USD", key, true});
    InAppManager::Instance()->Initialize();
    w.Seconds(0.2);
  }
  UIShopElementCard* Card(const std::string& name) {
    // The card and its price are made dormant and woken once their fields are set; the price wakes
    // before the card that refers to it.
    auto* card = uitest::Dormant<UIShopElementCard>(name);
    card->imageIcon = platform::GameObject::Create(name + "Icon")->AddComponent<platform::Image>();
    card->textCount = uitest::MakeText(name + "Count");
    auto* price = uitest::Dormant<UIPrice>(name + "Price");
    price->textPrice = uitest::MakeText(name + "PriceText");
    price->imageCoin = platform::GameObject::Create(name + "Coin")->AddComponent<platform::Image>();
    uitest::Wake(price);
    card->price = price;
    uitest::Wake(card);
    return card;
  }
  UIShopFrame<>* Frame(size_t cards) {
    auto* frame = uitest::Dormant<UIShopFrame<>>("Frame");
    for (size_t i = 0; i < cards; ++i) frame->shopElements.push_back(Card("Card" + std::to_string(i)));
    // The event name is set while the frame is still dormant, before it wakes and before any card
    // can be bought.
    frame->SetEvent("OnShopPurchased");
    uitest::Wake(frame);
    return frame;
  }
  // The frame holds its cards through a more general type; Card() makes them all
  // UIShopElementCard, so the cast succeeds for any index below the card count.
  static UIShopElementCard& CardOf(UIShopFrame<>& frame, size_t i) {
    return *dynamic_cast<UIShopElementCard*>(frame.shopElements[i].get());
  }

  uitest::UIWorld w;
  UserData::ShopMenuData* menu = nullptr;
};

TEST_F(ShopFrameTest, CardsShowTheirEntriesAndCardsPastTheEntriesKeepTheirs) {
  ASSERT_GE(menu->datas.size(), 3u);
  UIShopFrame<>* frame = Frame(3);
  UserData::ShopMenuData shorter;
  shorter.datas = {menu->datas[0], menu->datas[1]};
  // Marks the third card, which has no entry in the two-entry menu, so that any write to it would
  // show.
  CardOf(*frame, 2).textCount->SetText("old");
  ASSERT_TRUE(frame->OnEnter(&shorter));
  for (size_t i = 0; i < 2; ++i) {
    const auto* row = shorter.datas[i].TableData();
    ASSERT_NE(row, nullptr);
    UIShopElementCard& card = CardOf(*frame, i);
    // The card points at the menu's own entry and not at a copy, so the menu has to live as long
    // as the card uses it.
    EXPECT_EQ(card.shopData, &shorter.datas[i]);
    EXPECT_EQ(TextOf(card.textCount.get()), std::to_string(static_cast<int>(row->amountList().at(0))));
    EXPECT_EQ(card.price->priceType, row->priceType());
    EXPECT_EQ(card.imageIcon->sprite(), ResourceManager::GetSprite(row->iconName()));
  }
  const auto* cash = shorter.datas[1].TableData();
  // The store's price text applies to rows paid in cash, so the check below makes sense only if
  // this row is one.
  ASSERT_EQ(cash->priceType(), Zindle::Table::PriceType::Cash);
  EXPECT_EQ(TextOf(CardOf(*frame, 1).price->textPrice.get()), "P" + cash->inappKey());
  EXPECT_EQ(TextOf(CardOf(*frame, 2).textCount.get()), "old");
  EXPECT_EQ(CardOf(*frame, 2).shopData, nullptr);
}

TEST_F(ShopFrameTest, AMenuOfAnotherTypeIsRefused) {
  UIShopFrame<>* frame = Frame(1);
  // Holds the same entries as the real menu, so it is the type alone that gets it refused.
  UserData::BaseShopMenuData<UserData::ShopData> base;
  base.datas = menu->datas;
  EXPECT_FALSE(frame->OnEnter(&base));
  // The menu itself is refused too where a pointer to it is expected; the same frame still accepts
  // the pointer at the end.
  EXPECT_FALSE(frame->OnEnter(*menu));
  EXPECT_EQ(frame->shopMenuData, nullptr);
  EXPECT_EQ(CardOf(*frame, 0).shopData, nullptr);
  EXPECT_TRUE(frame->OnEnter(menu));
}

TEST_F(ShopFrameTest, ABoughtCardSendsTheEventOnceACancelledOneNothing) {
  UIShopFrame<>* frame = Frame(menu->datas.size());
  ASSERT_TRUE(frame->OnEnter(menu));
  ASSERT_GE(menu->datas.size(), 3u);
  // Kept as a copy of the key, to compare with the journal after the purchase.
  const std::string bought = menu->datas[1].key;
  CardOf(*frame, 1).OnFrameClick();
  w.Seconds(0.5);
  EXPECT_EQ(ShopJournal::Heard(), std::vector<std::string>{"OnShopPurchased " + bought});

  // Changes the outcome for the next purchase. The journal is not cleared, so the same one-entry
  // list must still match half a second after the cancelled click.
  platform::PurchasingKit::Of(w.world()).settings.purchase = platform::PurchaseOutcome::Cancelled;
  CardOf(*frame, 2).OnFrameClick();
  w.Seconds(0.5);
  EXPECT_EQ(ShopJournal::Heard(), std::vector<std::string>{"OnShopPurchased " + bought});
}

}  // namespace
