// Paying through PurchaseManager on a harness world with the game's backend
// functions: gold, rewarded and interstitial ads through the ads wrapper, the
// ads flag, the revenue event, store purchases with their receipts kept and
// granted once, and StorePurchasing's answers (an unusable table, a
// duplicate transaction, the Apple restore).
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
#include "SourceContentHarness.h"
#include "backend/game/GameFunctions.h"
#include "framework/services/AdsMediationManager.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonLines.h"
#include "tables/TableAccess.h"
#include "tables/TableView.h"

namespace purchasetest {

using Zindle::Table::AdProductType;
using Zindle::Table::PriceType;
using Result = PurchaseManager::Result;

// The store's product id. The game asks for this product by its table key,
// InApp_Consumable_Gold_2, and the in-app table row links the two.
constexpr const char* kGold2 = "com.zindle.zracer.gold_2";

// Holds one harness whose worlds share a backend and are numbered in the order they are added:
// SetUp makes world 0, and each AddWorld in a test takes the next index. Each world has its own
// singletons and kits, so tests reach them through In.
class PurchaseFlowTest : public ::testing::Test {
 protected:
  // Passing an earlier world's data directory makes the new world a later run on the same device,
  // with its save and pending purchases. Without one, the world stands for a different player.
  static harness::WorldSpec Spec(const std::string& name, const std::filesystem::path& data = {}) {
    harness::WorldSpec spec(name);
    spec.dataDirectory = data;
    spec.kits = [](harness::KitSettings& k) {
      k.purchasing.offers = {{kGold2, "1,200 KRW", 1200, "KRW", "Gold 2", true}};
    };
    return spec;
  }
  void SetUp() override {
    h = test::StartOnSourceContent({Spec("A")});
    ASSERT_TRUE(h);
    ASSERT_TRUE(GameServer::RegisterGameFunctions(h->backend()));
  }
  // The data side, the overlay, analytics and ads up; logged in when asked.
  void Boot(size_t world, bool login) {
    h->world(world).Do([&] {
      EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      Zindle::AnalyticsServiceManager::Instance()->Initialize();
      Zindle::AdsMediationManager::Instance()->Initialize();
      // Boot turns the event log on so that ordinary events reach the file. A test that wants it
      // off must switch it off after Boot, not before.
      if (GlobalDataAsset* flags = GlobalData::Data()) flags->IsEventLog = true;
      PurchaseManager::Instance();
      if (login) NetworkManager::Instance()->Login();
    });
    // The login is answered only while the harness steps, so the wait has to stand outside the Do
    // call that started it.
    if (login)
      Await(
          world, [] { return Data::Network::Main()->IsUserData(); }, "the records");
    h->StepRounds(5);
  }
  // Runs f inside the given world, so that Instance() and Current() resolve to that world's
  // objects, and hands back whatever f returns.
  template <class F>
  decltype(auto) In(size_t world, F&& f) {
    return h->world(world).Do(std::forward<F>(f));
  }
  // Steps the harness until the condition, evaluated inside the world, holds. A timeout is
  // reported with EXPECT, so the calling test records the failure and carries on.
  void Await(size_t world, const std::function<bool()>& condition, const char* what, double timeout = 20) {
    harness::DriveResult r = h->StepUntil([&] { return In(world, condition); }, timeout, what);
    EXPECT_TRUE(r) << r.failure;
  }
  // Reads the world's analytics file afresh on each call, so a later call sees newer events. A
  // file that can't be read gives an empty list, the same as no events, and lines of another kind
  // are skipped.
  std::vector<platform::JsonValue> Events(size_t world) {
    std::vector<platform::JsonValue> out;
    auto lines = platform::JsonLines::Read(h->world(world).dataDirectory() / "analytics.jsonl");
    if (!lines) return out;
    for (auto& line : *lines)
      if (line.value("kind", std::string()) == "event") out.push_back(line);
    return out;
  }
  std::vector<std::string> EventNames(size_t world) {
    std::vector<std::string> names;
    for (auto& e : Events(world)) names.push_back(e.value("name", std::string()));
    return names;
  }
  // Turns a log key into the event name that is written out, so the expectations follow LogData
  // and don't repeat its strings.
  std::string Name(const char* key) {
    return In(0, [&] { return LogData::Create(key).LogName(); });
  }
  bool Shown(size_t world) {
    return In(world, [] { return UIManager::Instance()->Loading->IsDisplay(); });
  }
  // Returns what is on disk, not what is in memory. If no save exists yet the text is empty, so a
  // search in it finds nothing.
  std::string SaveText(size_t world) {
    const std::string path = In(world, [] { return Data::User::Datas()->SavePath(); });
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A payment's answers, with what held when each came.
  struct Answer {
    Result result;
    bool overlay;
    size_t events;
    // Whether the marker text was already in the save file; false whenever no marker was given.
    bool saved;
  };
  // Builds a callback that samples the overlay, the event count and the save at the moment of the
  // answer, which is how a test proves what comes before and after it. The answers vector is held
  // by reference and must outlive the payment.
  PurchaseManager::Callback Record(size_t world, std::vector<Answer>& answers, const std::string& mark = "") {
    return [this, world, &answers, mark](Result r) {
      answers.push_back({r, In(world, [] { return UIManager::Instance()->Loading->IsDisplay(); }), Events(world).size(),
                         !mark.empty() && SaveText(world).find(mark) != std::string::npos});
    };
  }
  // Replaces an in-app row in the world's own copy of the table (the loaded
  // one is shared by every world).
  void SetInAppRow(size_t world, const std::string& key, const std::string& json) {
    In(world, [&] {
      // Own must come first: after it, the lookup below returns the row in this world's copy, and
      // that is the one the const_cast writes to. An ASSERT in here leaves only the lambda, so the
      // test itself runs on.
      ASSERT_NE(Zindle::Table::TableView::Current().Own<Zindle::Table::TableInApp>(), nullptr);
      auto* row = const_cast<Zindle::Table::TableInAppData*>(Zindle::Table::TableAccess::GetTableInAppData(key));
      ASSERT_NE(row, nullptr);
      auto parsed = platform::FromJson<Zindle::Table::TableInAppData>(json);
      ASSERT_TRUE(parsed) << parsed.message();
      *row = *parsed;
    });
  }

  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(PurchaseFlowTest, GoldIsComparedWithTheBalanceAndFreeOrGemNeverPay) {
  Boot(0, false);
  std::vector<Result> results;
  In(0, [&] {
    Data::User::Main()->gold = 300;
    auto record = [&](Result r) { results.push_back(r); };
    PurchaseManager* pay = PurchaseManager::Instance();
    // A balance of 300 pays a price of 300, since equal is enough. The price of 300.5 fails, which
    // shows it is not cut to a whole number before the comparison.
    pay->OnPurchase(PurchaseData::Create(PriceType::Gold, 300, ""), record);
    pay->OnPurchase(PurchaseData::Create(PriceType::Gold, 300.5f, ""), record);
    // A price of 0 would pass any balance check, so these two failures come from the price type
    // alone.
    pay->OnPurchase(PurchaseData::Create(PriceType::Free, 0, ""), record);
    pay->OnPurchase(PurchaseData::Create(PriceType::Gem, 0, ""), record);
    EXPECT_EQ(Data::User::Main()->gold, 300) << "nothing is deducted here";
  });
  // All four answers are here without a single step of the harness: these payments answer inside
  // the call.
  EXPECT_EQ(results, (std::vector<Result>{Result::Success, Result::Failure, Result::Failure, Result::Failure}));
}

TEST_F(PurchaseFlowTest, AnEarlyClosedRewardedAdFailsThenReportsHidesTheOverlayAndSaves) {
  Boot(0, false);
  In(0, [] {
    platform::AdsKit::Current().settings.rewardedShow = platform::AdShowOutcome::ClosedEarly;
    Data::User::Main()->gold = 4242;  // in memory only, until the payment saves
  });
  Await(
      0, [] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }, "a rewarded ad");
  std::vector<Answer> answers;
  // Start-up may have logged events already, so the counts below are taken relative to this one.
  const size_t before = Events(0).size();
  In(0, [&] {
    PurchaseManager::Instance()->OnAdsPurchase(AdProductType::ShopGold, AdType::Reward, Record(0, answers, "4242"));
  });
  // The overlay is up as soon as the call returns, before any round has been stepped.
  EXPECT_TRUE(Shown(0));
  h->StepRounds(10);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, Result::Failure);
  EXPECT_TRUE(answers[0].overlay) << "the overlay hides after the answer";
  EXPECT_FALSE(answers[0].saved) << "the save comes after the answer";
  EXPECT_EQ(answers[0].events, before + 1) << "only the try event before the answer";
  const auto events = Events(0);
  // The try event was there at the answer and the failure event follows it, which makes two more
  // than before.
  ASSERT_EQ(events.size(), before + 2);
  EXPECT_EQ(events.back().value("name", std::string()), Name("Log_ADVERTISEMENT_Fail"));
  EXPECT_NE(platform::PrintJson(events.back()).find("StandInNetwork"), std::string::npos);
  EXPECT_FALSE(Shown(0));
  // The gold set in memory has now reached the disk. Read with the answer's own sample, this
  // places the save after the callback.
  EXPECT_NE(SaveText(0).find("4242"), std::string::npos);
  // An ad closed early earns no token, so no receipt is left for a later claim.
  In(0, [] { EXPECT_TRUE(PurchaseManager::Instance()->Receipt().empty()); });
}

TEST_F(PurchaseFlowTest, AnEarnedRewardedAdKeepsItsTokenAndSendsTheRevenueEventWithTheEventLogOff) {
  Boot(0, false);
  // Switched off after Boot, because Boot itself switches it on.
  In(0, [] { GlobalData::Data()->IsEventLog = false; });
  Await(
      0, [] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }, "a rewarded ad");
  std::vector<Result> results;
  In(0, [&] {
    PurchaseManager::Instance()->OnAdsPurchase(AdProductType::ResultReward, AdType::Reward,
                                               [&](Result r) { results.push_back(r); });
  });
  h->StepRounds(10);
  EXPECT_EQ(results, std::vector<Result>{Result::Success});
  const auto events = Events(0);
  ASSERT_EQ(events.size(), 1u) << "the revenue event alone passes the flag";
  EXPECT_EQ(events[0].value("name", std::string()), Name("Log_ADVERTISEMENT_Watch"));
  // Compared as printed text, so the order of the parameters and the form of the number count as
  // well as their values.
  EXPECT_EQ(platform::PrintJson(events[0]["parameters"]),
            R"({"value":0.015,"currency":"USD","adNetwork":"StandInNetwork","adFormat":"REWARDED"})");
  In(0, [] {
    EXPECT_FALSE(PurchaseManager::Instance()->Receipt().empty()) << "the ad network's token proves the reward";
    EXPECT_EQ(Data::User::Log()->watchRv, 1);
  });
}

TEST_F(PurchaseFlowTest, InterstitialsBannersAndTheAdsFlag) {
  // Set ahead of Boot because Boot brings the ads up; changed later, an ad might already be
  // loaded.
  In(0, [] { platform::AdsKit::Current().settings.load = platform::AdLoadOutcome::FailsToLoad; });
  Boot(0, false);
  std::vector<Result> results;
  auto record = [&](Result r) { results.push_back(r); };
  // Before the interstitial has loaded.
  In(0, [&] { PurchaseManager::Instance()->OnAdsPurchase(AdProductType::Booster, AdType::Interstitial, record); });
  // An interstitial that isn't ready still answers Success, within the call itself. The missing ad
  // shows only in the events, a try followed by a failure.
  EXPECT_EQ(results, std::vector<Result>{Result::Success});
  EXPECT_EQ(EventNames(0), (std::vector<std::string>{Name("Log_ADVERTISEMENT_Try"), Name("Log_ADVERTISEMENT_Fail")}));
  In(0, [&] { PurchaseManager::Instance()->OnAdsPurchase(AdProductType::Booster, AdType::Banner, record); });
  EXPECT_EQ(results.back(), Result::Failure) << "a banner pays for nothing, but answers";

  results.clear();
  In(0, [&] {
    // With ads off, every type answers Success at once, even the banner that failed just above,
    // and the overlay stays down.
    GlobalData::Data()->IsAds = false;
    for (AdType type : {AdType::Reward, AdType::Interstitial, AdType::Banner})
      PurchaseManager::Instance()->OnAdsPurchase(AdProductType::ShopGold, type, record);
  });
  EXPECT_EQ(results, std::vector<Result>(3, Result::Success));
  EXPECT_FALSE(Shown(0));
  // Still the two events of the interstitial: neither the banner nor the three calls with ads off
  // logged anything.
  EXPECT_EQ(Events(0).size(), 2u);
}

TEST_F(PurchaseFlowTest, AStorePurchaseInterruptedBeforeItsGrantIsGrantedOnceAtTheNextStart) {
  Boot(0, true);
  In(0, [] { InAppManager::Instance()->Initialize(); });
  Await(
      0, [] { return InAppManager::Instance()->IsInitialized(); }, "the store");
  In(0,
     [] { EXPECT_EQ(InAppManager::Instance()->GetProductLocalizedPriceName("InApp_Consumable_Gold_2"), "1,200 KRW"); });
  std::vector<Result> results;
  In(0, [&] {
    PurchaseManager::Instance()->OnInAppPurchase("InApp_Consumable_Gold_2", [&](Result r) { results.push_back(r); });
  });
  EXPECT_TRUE(Shown(0));
  h->StepRounds(5);
  ASSERT_EQ(results, std::vector<Result>{Result::Success});
  EXPECT_FALSE(Shown(0));
  const std::string receipt = In(0, [] { return PurchaseManager::Instance()->Receipt(); });
  ASSERT_FALSE(receipt.empty());
  // Success to the player does not close the transaction. The store keeps it pending so that a run
  // that ends here can still be made good at the next start.
  EXPECT_EQ(In(0, [] { return platform::PurchasingKit::Current().PendingPurchases(); }),
            std::vector<std::string>{kGold2})
      << "pending until the backend grants it";
  // Taken before the grant, as the base for the comparison in the next run.
  const int gold = In(0, [] { return Data::User::Main()->gold; });

  // The run ends here; the next one starts the store before the login is through.
  ASSERT_TRUE(h->AddWorld(Spec("A2", h->world(0).dataDirectory())));
  In(1, [] {
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    Data::Instance()->Initialize();
    NetworkManager::Instance()->Initialize();
    // The store starts before the login on purpose: the pending purchase comes back while the
    // player's records are not there yet, and the grant has to wait for them.
    InAppManager::Instance()->Initialize();
    NetworkManager::Instance()->Login();
  });
  // The pending list empties only when the purchase is confirmed, so this wait covers both the
  // grant and the confirmation.
  Await(
      1, [] { return platform::PurchasingKit::Current().PendingPurchases().empty(); }, "the grant");
  const int granted = In(1, [] { return Data::User::Main()->gold; });
  EXPECT_GT(granted, gold);

  ASSERT_TRUE(h->AddWorld(Spec("A3", h->world(0).dataDirectory())));
  Boot(2, true);
  In(2, [] { InAppManager::Instance()->Initialize(); });
  // Nothing is expected to happen, so there is no condition to wait for; three seconds give a
  // second grant time to show up.
  h->StepSeconds(3);
  EXPECT_EQ(In(2, [] { return Data::User::Main()->gold; }), granted) << "granted once";

  // Another player cannot spend the same receipt.
  ASSERT_TRUE(h->AddWorld(Spec("B")));
  Boot(3, true);
  // Minus one means not answered yet; the wait below relies on the answer's codes being zero or
  // more.
  int ret = -1;
  In(3, [&] {
    // Goes straight to the proxy and not through PurchaseManager, because B's own manager holds no
    // receipt and A's has to be passed by hand.
    NetworkManager::GameProxy()->REQ_PurchaseShopItem(
        "Shop_10102", [&](const PacketParam::RESPurchaseShopItem& r) { ret = r.ret; }, nullptr, receipt);
  });
  Await(
      3, [&] { return ret >= 0; }, "B's purchase");
  EXPECT_EQ(ret, static_cast<int>(PacketResult::FailPurchased));
}

TEST_F(PurchaseFlowTest, AGrantedStorePurchaseIsConfirmedAndAnotherAnswerIsIgnored) {
  Boot(0, true);
  In(0, [] { InAppManager::Instance()->Initialize(); });
  Await(
      0, [] { return InAppManager::Instance()->IsInitialized(); }, "the store");
  std::vector<Result> results;
  In(0, [&] {
    PurchaseManager::Instance()->OnInAppPurchase("InApp_Consumable_Gold_2", [&](Result r) { results.push_back(r); });
    // The store reports a restore before the purchase's own answer.
    InAppManager::Instance()->iap->onPurchase(PurchaseResult::Restore, nullptr);
  });
  h->StepRounds(5);
  EXPECT_EQ(results, std::vector<Result>{Result::Failure}) << "a restore is no payment, and one answer is all";
  EXPECT_EQ(EventNames(0).back(), Name("Log_IAP_Fail"));

  results.clear();
  In(0, [&] {
    PurchaseManager::Instance()->OnInAppPurchase("InApp_Consumable_Gold_2", [&](Result r) { results.push_back(r); });
  });
  h->StepRounds(5);
  ASSERT_EQ(results, std::vector<Result>{Result::Success});
  int ret = -1;
  In(0, [&] {
    // Takes no receipt argument: the manager supplies the one it kept from the payment, then
    // confirms the transaction once the backend has granted it.
    PurchaseManager::Instance()->PurchaseShopItem(
        "Shop_10102", [&](const PacketParam::RESPurchaseShopItem& r) { ret = r.ret; }, nullptr);
  });
  Await(
      0, [&] { return ret >= 0; }, "the grant");
  EXPECT_EQ(ret, 0);
  In(0, [] { EXPECT_TRUE(platform::PurchasingKit::Current().PendingPurchases().empty()); });
}

TEST_F(PurchaseFlowTest, ATableWhoseFirstRowLacksAGoogleIdLeavesTheStoreOff) {
  // Written before the store starts, so that initialization meets the empty Google id.
  SetInAppRow(0, "InApp_Consumable_Gold_2",
              R"({"_key":"InApp_Consumable_Gold_2","_productType":0,"_googleID":"","_appleID":"x"})");
  Boot(0, false);
  In(0, [] { InAppManager::Instance()->Initialize(); });
  h->StepRounds(5);
  std::vector<PurchaseResult> results;
  In(0, [&] {
    EXPECT_FALSE(InAppManager::Instance()->IsInitialized());
    // Gold_3's own row is untouched, yet it has no price and its purchase fails at once: one
    // unusable row keeps the whole store off, not just its product.
    EXPECT_EQ(InAppManager::Instance()->GetProductLocalizedPriceName("InApp_Consumable_Gold_3"), "");
    InAppManager::Instance()->OnPurchase("InApp_Consumable_Gold_3",
                                         [&](PurchaseResult r, platform::Product*) { results.push_back(r); });
  });
  EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Failed});
}

TEST_F(PurchaseFlowTest, ADuplicateTransactionReportsOnePurchase) {
  Boot(0, false);
  In(0, [] {
    platform::PurchasingKit::Current().settings.purchase = platform::PurchaseOutcome::Duplicate;
    InAppManager::Instance()->Initialize();
  });
  Await(
      0, [] { return InAppManager::Instance()->IsInitialized(); }, "the store");
  std::vector<PurchaseResult> results;
  In(0, [&] {
    // Called on InAppManager directly, so the list holds the store's raw answers. A repeated
    // report of the same transaction would show up as a second entry.
    InAppManager::Instance()->OnPurchase("InApp_Consumable_Gold_2",
                                         [&](PurchaseResult r, platform::Product*) { results.push_back(r); });
  });
  h->StepRounds(5);
  EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Purchase});
}

TEST_F(PurchaseFlowTest, OnAnApplePlatformTheStartUpRestoreIsCollectedAndReplayed) {
  // A non-consumable, owned once bought and confirmed.
  SetInAppRow(0, "InApp_Consumable_Gold_2",
              std::string(R"({"_key":"InApp_Consumable_Gold_2","_productType":1,"_googleID":")") + kGold2 +
                  R"(","_appleID":")" + kGold2 + R"("})");
  Boot(0, false);
  In(0, [] { InAppManager::Instance()->Initialize(); });
  Await(
      0, [] { return InAppManager::Instance()->IsInitialized(); }, "the store");
  // Starts as true so that the false below proves the callback ran.
  bool restored = true;
  In(0, [&] { InAppManager::Instance()->OnRestore(nullptr, [&](bool r) { restored = r; }); });
  EXPECT_FALSE(restored) << "no restore step off Apple platforms";
  platform::Product* bought = nullptr;
  In(0, [&] {
    InAppManager::Instance()->OnPurchase("InApp_Consumable_Gold_2",
                                         [&](PurchaseResult, platform::Product* p) { bought = p; });
  });
  h->StepRounds(5);
  ASSERT_NE(bought, nullptr);
  // Confirming turns the pending purchase into an owned product, which is what the next run has to
  // restore.
  In(0, [&] { InAppManager::Instance()->ConfirmPendingPurchase(bought); });

  ASSERT_TRUE(h->AddWorld(Spec("A2", h->world(0).dataDirectory())));
  // Repeated because the first change lives only in world 0's copy of the table.
  SetInAppRow(1, "InApp_Consumable_Gold_2",
              std::string(R"({"_key":"InApp_Consumable_Gold_2","_productType":1,"_googleID":")") + kGold2 +
                  R"(","_appleID":")" + kGold2 + R"("})");
  std::vector<PurchaseResult> purchases;
  In(1, [&] {
    // The platform must be set before Initialize, which decides there whether to run the restore
    // step.
    platform::World::Current().application().platform = platform::RuntimePlatform::IPhonePlayer;
    InAppManager::Instance()->Initialize();
    // Replaced right after Initialize and before any round is stepped, so a restored transaction
    // reported as a purchase would be caught.
    InAppManager::Instance()->iap->onPurchase = [&](PurchaseResult r, platform::Product*) { purchases.push_back(r); };
  });
  Await(
      1, [] { return InAppManager::Instance()->iap->state == IAPState::None; }, "the restore");
  std::vector<std::string> replayed;
  In(1, [&] {
    // Replays what the start-up restore collected, inside the call, and gives table keys instead
    // of store ids. The flag is still false from world 0, so true can only come from here.
    InAppManager::Instance()->OnRestore([&](const std::string& id) { replayed.push_back(id); },
                                        [&](bool r) { restored = r; });
  });
  EXPECT_TRUE(restored);
  EXPECT_EQ(replayed, std::vector<std::string>{"InApp_Consumable_Gold_2"});
  EXPECT_TRUE(purchases.empty()) << "a restored transaction is no purchase";
}

}  // namespace purchasetest
