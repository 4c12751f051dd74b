/*
 * Follows purchases from the store's offers through initialisation to the callbacks of a store
 * listener, and checks the billing kit's events as well. Offer says what the store sells and
 * Catalogue what the app wants; Initialize matches the two and hands the listener a controller.
 * Purchases started after that are answered in later frames, through the listener. Unfinished
 * purchases are kept with the world's data, which one test shows by opening a second world on the
 * same directory.
 */
#include "platform/sdk/PurchasingKit.h"

#include <gtest/gtest.h>

#include <map>

#include "OwnerProbe.h"
#include "TestWorld.h"
#include "platform/core/Json.h"
#include "platform/sdk/BillingKit.h"
#include "platform/sdk/IdentitySigner.h"

using namespace platform;

namespace {

// These are the app's own product ids. The store knows the same products under other ids, such as
// "gp.gold1", which Catalogue ties to them.
constexpr const char* kGold = "InApp_Consumable_Gold_1";
constexpr const char* kNoAds = "InApp_NoAds";

struct RecordingListener : IStoreListener {
  std::vector<std::string> calls;
  std::map<std::string, int> counts;
  // Returned from each ProcessPurchase call. Complete finishes the purchase, while Pending leaves
  // it with the kit to be offered again.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  // Both pointers stay null until OnInitialized delivers them, so tests use them only after a
  // successful initialisation.
  IStoreController* controller = nullptr;
  IExtensionProvider* extensions = nullptr;
  std::optional<PurchaseFailureReason> lastFailure;
  std::string lastReceipt;

  void Note(std::string call) {
    // The count comes first, because the string has no dependable content once it has been moved
    // into the list.
    ++counts[call];
    calls.push_back(std::move(call));
  }
  void OnInitializeFailed(InitializationFailureReason) override { Note("initialise failed"); }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    // Kept as a copy, so that the receipt can be examined after the callback has returned.
    lastReceipt = args.purchasedProduct->receipt;
    Note("process " + args.purchasedProduct->definition.id);
    return answer;
  }
  void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) override {
    lastFailure = reason;
    // The product is null when the requested id is not in the catalogue, which is recorded as
    // "failed none".
    Note(std::string("failed ") + (product ? product->definition.id : "none"));
  }
  void OnInitialized(IStoreController* c, IExtensionProvider* e) override {
    controller = c;
    extensions = e;
    Note("initialised");
  }
};

ConfigurationBuilder Catalogue() {
  ConfigurationBuilder builder = ConfigurationBuilder::Instance();
  // Each product has one id per store, and the kit picks the one for the store it runs against; in
  // these tests that is Google Play.
  builder.AddProduct(kGold, ProductType::Consumable,
                     IDs{{"ios.gold1", AppStore::AppleAppStore}, {"gp.gold1", AppStore::GooglePlay}});
  builder.AddProduct(kNoAds, ProductType::NonConsumable,
                     IDs{{"ios.noads", AppStore::AppleAppStore}, {"gp.noads", AppStore::GooglePlay}});
  return builder;
}

// Takes the world as an argument so that it can also prepare a restarted one. It has to run before
// Initialize: when the store offers none of the catalogue's products, initialisation fails.
void Offer(World& world) {
  world.Slot<IdentitySigningSettings>().secret = "store-secret";
  auto& offers = PurchasingKit::Of(world).settings.offers;
  offers = {{"gp.gold1", "₩1,200", 1200, "KRW", "Gold", true},
            {"gp.noads", "₩3,300", 3300, "KRW", "No ads", true},
            {"ios.gold1", "$0.99", 0.99, "USD", "Gold", true}};
}

class PurchasingKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Offer(w.world());
    kit.Initialize(listener, Catalogue());
    w->Step();
    // Stops here if initialisation went wrong, since the tests go on to use the controller it
    // delivers. The lists are then emptied so that they hold only what a test causes.
    ASSERT_EQ(listener->calls, (std::vector<std::string>{"initialised"}));
    listener->calls.clear();
    listener->counts.clear();
  }
  // Declared ahead of the world, so the listener is still there while the world and its kit are
  // torn down.
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  test::TestWorld w;
  PurchasingKit& kit = PurchasingKit::Current();
};

TEST_F(PurchasingKitTest, ProductsCarryTheStoresIdsAndPrices) {
  Product* gold = listener->controller->products().WithID(kGold);
  ASSERT_NE(gold, nullptr);
  // The store's "ios.gold1" offer is present too, but the product takes its id and price from the
  // "gp.gold1" one.
  EXPECT_EQ(gold->definition.storeSpecificId, "gp.gold1");
  EXPECT_TRUE(gold->availableToPurchase);
  EXPECT_EQ(gold->metadata.localizedPriceString, "₩1,200");
  EXPECT_DOUBLE_EQ(gold->metadata.localizedPrice, 1200);
  EXPECT_EQ(gold->metadata.isoCurrencyCode, "KRW");
  EXPECT_EQ(listener->controller->products().WithID("nothing"), nullptr);
}

TEST_F(PurchasingKitTest, EachPurchaseOutcomeFiresEachCallbackExactlyOnce) {
  // A completed purchase has no failure reason. The others reach OnPurchaseFailed, each with a
  // reason of its own.
  const struct {
    const char* what;
    PurchaseOutcome outcome;
    std::string call;
    std::optional<PurchaseFailureReason> reason;
  } cases[] = {
      {"complete", PurchaseOutcome::Complete, "process InApp_Consumable_Gold_1", std::nullopt},
      {"cancelled", PurchaseOutcome::Cancelled, "failed InApp_Consumable_Gold_1", PurchaseFailureReason::UserCancelled},
      {"declined", PurchaseOutcome::Declined, "failed InApp_Consumable_Gold_1", PurchaseFailureReason::PaymentDeclined},
      {"duplicate", PurchaseOutcome::Duplicate, "failed InApp_Consumable_Gold_1",
       PurchaseFailureReason::DuplicateTransaction},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    listener->calls.clear();
    // Without the reset, a reason from an earlier round could pass for this round's.
    listener->lastFailure.reset();
    kit.settings.purchase = c.outcome;
    listener->controller->InitiatePurchase(kGold);
    // Starting a purchase only asks for it; nothing is answered inside the call.
    EXPECT_TRUE(listener->calls.empty());
    w->StepFrames(5);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{c.call}));
    EXPECT_EQ(listener->lastFailure, c.reason);
  }
  // The receipt of the completed purchase is the store's, verifiable.
  JsonValue receipt = ParseJson(listener->lastReceipt).value();
  // Only the first round completed, so this is its receipt. It is a JSON wrapper around a signed
  // token, and the transaction named inside the token must match the one on the wrapper.
  EXPECT_EQ(receipt["Store"], "GooglePlay");
  auto claims = IdentitySigner("store-secret").Verify(receipt["Payload"].get<std::string>(), IdentityIssuer::Store);
  ASSERT_TRUE(claims) << claims.message();
  EXPECT_EQ(claims->subject, "gp.gold1");
  EXPECT_EQ(claims->extra["transaction"], receipt["TransactionID"]);
}

TEST_F(PurchasingKitTest, RefusalsBeforeTheStoreIsAsked) {
  kit.settings.purchase = PurchaseOutcome::Complete;
  listener->controller->InitiatePurchase(kNoAds);
  // A second purchase is refused while one is open. The refusal is decided early but reported in
  // call order, after the first purchase has been processed.
  listener->controller->InitiatePurchase(kGold);  // while the first is open
  listener->controller->InitiatePurchase("unknown");
  w->StepFrames(3);
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"process InApp_NoAds", "failed InApp_Consumable_Gold_1", "failed none"}));
  // Each failure overwrites the last one, so this is the reason given for "unknown".
  EXPECT_EQ(listener->lastFailure, PurchaseFailureReason::ProductUnavailable);
  // An owned non-consumable is a duplicate.
  listener->calls.clear();
  listener->controller->InitiatePurchase(kNoAds);
  w->StepFrames(3);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"failed InApp_NoAds"}));
  EXPECT_EQ(listener->lastFailure, PurchaseFailureReason::DuplicateTransaction);
}

TEST_F(PurchasingKitTest, PendingPurchasesComeBackAtTheNextInitialisation) {
  listener->answer = PurchaseProcessingResult::Pending;
  listener->controller->InitiatePurchase(kGold);
  w->StepFrames(3);
  EXPECT_EQ(listener->counts["process InApp_Consumable_Gold_1"], 1);
  // Pending purchases are listed under the store's id, not the app's.
  EXPECT_EQ(kit.PendingPurchases(), (std::vector<std::string>{"gp.gold1"}));

  // The app starts again on the same device.
  auto again = std::make_shared<RecordingListener>();
  {
    // Opened on the data directory of the first world, which is how the pending purchase is found.
    // The scope makes this world the current one, so Current() returns its kit and not the
    // fixture's.
    World restarted(test::OptionsFor(w.dataDir(), "restarted"));
    World::Scope scope(restarted);
    Offer(restarted);
    PurchasingKit::Current().Initialize(again, Catalogue());
    restarted.Step();
    // The purchase comes back by itself, right after "initialised" and with no new request. The
    // new listener answers Complete, its default, and that clears the pending list.
    EXPECT_EQ(again->calls, (std::vector<std::string>{"initialised", "process InApp_Consumable_Gold_1"}));
    EXPECT_TRUE(PurchasingKit::Current().PendingPurchases().empty()) << "completed this time";
  }
}

TEST_F(PurchasingKitTest, AppleRestoreOffersOwnedProductsAgain) {
  listener->controller->InitiatePurchase(kNoAds);
  w->StepFrames(3);
  listener->calls.clear();
  std::vector<std::string> restored;
  // Restored products go through ProcessPurchase like fresh purchases. The callback here reports
  // only whether the restore as a whole succeeded.
  listener->extensions->GetAppleExtensions()->RestoreTransactions(
      [&](bool ok, const std::string& error) { restored.push_back(ok ? "restored" : "failed " + error); });
  w->StepFrames(3);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"process InApp_NoAds"})) << "consumables are not restored";
  EXPECT_EQ(restored, (std::vector<std::string>{"restored"}));
}

TEST(PurchasingKitInit, FailuresReachTheListenerOnce) {
  test::TestWorld w;
  auto listener = std::make_shared<RecordingListener>();
  PurchasingKit& kit = PurchasingKit::Current();
  kit.Initialize(listener, Catalogue());  // the store offers none of them
  w->Step();
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"initialise failed"}));
  EXPECT_FALSE(kit.IsInitialized());
  // The purchase is started on the kit, since no controller was ever delivered. It is still
  // answered through the listener that was given to the failed initialisation.
  kit.InitiatePurchase(kGold);
  w->Step();
  EXPECT_EQ(listener->lastFailure, PurchaseFailureReason::PurchasingUnavailable);
}

// A store listener that is a component, answered while it lives.
class ListenerComponent : public test::OwnerProbe, public IStoreListener {
 public:
  void OnInitializeFailed(InitializationFailureReason) override { Note("initialise failed"); }
  // Would finish a purchase if it were called, so a purchase still pending in the test below
  // proves that it was not.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs&) override {
    Note("process");
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(Product*, PurchaseFailureReason) override { Note("failed"); }
  void OnInitialized(IStoreController*, IExtensionProvider*) override { Note("initialised"); }
};

TEST(PurchasingKitInit, AComponentListenerGoesWithItsOwnerAndItsPurchaseStaysPending) {
  test::TestWorld w;
  Offer(w.world());
  std::vector<std::string> log;
  auto* listener = GameObject::Create("Store")->AddComponent<ListenerComponent>();
  listener->log = &log;
  PurchasingKit& kit = PurchasingKit::Current();
  // The component is passed twice: as the owner whose lifetime counts and as the listener to call.
  kit.Initialize(listener, listener, Catalogue());
  w->Step();
  ASSERT_EQ(log, std::vector<std::string>{"probe: initialised"});
  kit.InitiatePurchase(kGold);
  // Freed between the request and its answer, while the purchase is under way.
  test::FreeOwnerProbe(listener);
  w->StepFrames(2);
  // The one entry is "initialised", so neither a processed nor a failed purchase reached the freed
  // component.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(kit.PendingPurchases(), std::vector<std::string>{"gp.gold1"}) << "offered again at the next start";
}

TEST(BillingKit, BuyRestoreAndTheirEvents) {
  std::vector<std::string> events;
  test::TestWorld w;
  BillingKit& kit = BillingKit::Current();
  // Two offers for the three products requested below: "gp.none" is missing and must be reported
  // as invalid.
  kit.settings.offers = {{"gp.gold1", "₩1,200", 1200, "KRW", "Gold", true},
                         {"gp.noads", "₩3,300", 3300, "KRW", "No ads", true}};
  kit.settings.ownedProductIds = {kNoAds};
  kit.OnInitializeStoreComplete.Add([&](const BillingInitializeResult& r, const std::string& error) {
    // The error text is added at the end, so any message would make the comparison fail. Here the
    // entry reads "initialised 2 invalid 1".
    events.push_back("initialised " + std::to_string(r.Products.size()) + " invalid " +
                     std::to_string(r.InvalidProductIds.size()) + error);
  });
  kit.OnTransactionStateChange.Add([&](const std::vector<BillingTransaction>& ts) {
    for (const auto& t : ts)
      events.push_back(t.Payment.ProductId + " " + std::to_string(static_cast<int>(t.TransactionState)));
  });
  kit.OnRestorePurchasesComplete.Add([&](const BillingRestoreResult& r, const std::string&) {
    for (const auto& t : r.Transactions) events.push_back("restored " + t.Payment.ProductId);
  });
  // Refused through the return value alone; the final list shows no event for it.
  EXPECT_FALSE(kit.BuyProduct(kGold)) << "not initialised yet";
  kit.InitializeStore({{kGold, "gp.gold1", ProductType::Consumable},
                       {kNoAds, "gp.noads", ProductType::NonConsumable},
                       {"Missing", "gp.none", ProductType::Consumable}});
  w->Step();
  ASSERT_EQ(kit.Products().size(), 2u);
  // Products keep the order in which they were requested, so index 1 is the one marked as owned in
  // the settings.
  EXPECT_TRUE(kit.Products()[1].IsPurchased);
  EXPECT_EQ(kit.Products()[0].LocalizedPrice, "₩1,200");
  kit.settings.purchase = PurchaseOutcome::Cancelled;
  // True means that the request was accepted, not that the purchase succeeded. This one is
  // cancelled, and its transaction is reported first with state 0 and then with state 2.
  EXPECT_TRUE(kit.BuyProduct(kGold));
  w->StepFrames(3);
  // Only the owned product is restored; the cancelled one never became owned.
  kit.RestorePurchases();
  w->StepFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"initialised 2 invalid 1", "InApp_Consumable_Gold_1 0",
                                              "InApp_Consumable_Gold_1 2", "restored InApp_NoAds"}));
}

}  // namespace
