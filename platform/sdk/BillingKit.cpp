/*
 * Plays the store's side of billing: products are built from definitions and the offers in
 * settings, and purchases and restores are answered by jobs posted through KitDispatcher.
 * InitializeStore's job fills products_ and must have run before BuyProduct accepts anything. A
 * completed purchase of a non-consumable goes into bought_, which Owned reads together with
 * settings.ownedProductIds to flag products, refuse repeats and choose what a restore returns.
 */
#include "platform/sdk/BillingKit.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/World.h"
#include "platform/sdk/Crypto.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

BillingKit& BillingKit::Of(World& world) {
  BillingKit& kit = world.Slot<BillingKit>();
  kit.world_ = &world;
  return kit;
}

BillingKit& BillingKit::Current() { return Of(World::Current()); }

void BillingKit::Later(int frames, std::function<void()> event) {
  KitDispatcher::Of(*world_).Post("BillingKit", frames, std::move(event));
}

// Null when the id is unknown. The pointer goes into products_, so it is valid just until
// InitializeStore's job rebuilds that vector.
BillingProduct* BillingKit::Find(const std::string& id) {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const BillingProduct& p) { return p.Id == id; });
  return it == products_.end() ? nullptr : &*it;
}

bool BillingKit::Owned(const std::string& id) const {
  auto has = [&](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  return has(settings.ownedProductIds) || has(bought_);
}

std::string BillingKit::Receipt(const BillingProduct& product, const std::string& transactionId) const {
  JsonValue claims{{"store", "billing"}, {"transaction", transactionId}, {"product", product.Id}};
  return IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::Store, product.PlatformId, claims);
}

void BillingKit::InitializeStore(std::vector<BillingProductDefinition> definitions) {
  if (!IsAvailable()) return;
  Later(settings.latencyFrames, [this, definitions = std::move(definitions)] {
    BillingInitializeResult result;
    products_.clear();
    for (const BillingProductDefinition& d : definitions) {
      // Offers are matched by the store's id in the frame the job runs, so offers changed after
      // the call still count.
      auto offer = std::find_if(settings.offers.begin(), settings.offers.end(),
                                [&](const StoreOffer& o) { return o.storeSpecificId == d.PlatformId && o.available; });
      if (offer == settings.offers.end()) {
        result.InvalidProductIds.push_back(d.Id);
        continue;
      }
      BillingProduct product{d.Id,
                             d.PlatformId,
                             d.Type,
                             offer->localizedTitle,
                             offer->localizedPrice,
                             offer->localizedPriceString,
                             offer->isoCurrencyCode,
                             false};
      // Consumables are never flagged as purchased, even when their id is in ownedProductIds.
      product.IsPurchased = d.Type != ProductType::Consumable && Owned(d.Id);
      products_.push_back(product);
    }
    // Initialisation counts as done even with no product. For two definitions of which one is
    // offered, Products and InvalidProductIds get one entry each and the error text is empty.
    initialized_ = true;
    result.Products = products_;
    OnInitializeStoreComplete.Invoke(result, products_.empty() ? "no product is available" : "");
  });
}

bool BillingKit::BuyProduct(const std::string& productId, int quantity) {
  BillingProduct* product = Find(productId);
  if (!initialized_ || !CanMakePayments() || !product || quantity < 1) return false;
  BillingTransaction transaction;
  transaction.Id = "B" + Crypto::RandomHex(8);
  transaction.Payment = BillingPayment{productId, quantity};
  Later(settings.latencyFrames, [this, transaction] { OnTransactionStateChange.Invoke({transaction}); });
  // The result is fixed at the call, and existing ownership overrides the configured one. With
  // latencyFrames 1, Purchasing is posted with a delay of one frame and the result with two.
  PurchaseOutcome outcome = settings.purchase;
  if (product->Type != ProductType::Consumable && Owned(productId)) outcome = PurchaseOutcome::Duplicate;
  Later(settings.latencyFrames + 1, [this, transaction, outcome]() mutable {
    // Looked up again by id because products_ may have been rebuilt since the call, which would
    // leave the earlier pointer dangling.
    BillingProduct* p = Find(transaction.Payment.ProductId);
    switch (outcome) {
      case PurchaseOutcome::Complete:
        transaction.TransactionState = BillingTransactionState::Purchased;
        if (p) {
          transaction.Receipt = Receipt(*p, transaction.Id);
          if (p->Type != ProductType::Consumable) {
            bought_.push_back(p->Id);
            p->IsPurchased = true;
          }
        }
        break;
      case PurchaseOutcome::Cancelled:
        transaction.TransactionState = BillingTransactionState::Failed;
        transaction.Error = "the user cancelled the payment";
        break;
      case PurchaseOutcome::Declined:
        transaction.TransactionState = BillingTransactionState::Failed;
        transaction.Error = "the payment was declined";
        break;
      case PurchaseOutcome::Duplicate:
        transaction.TransactionState = BillingTransactionState::Failed;
        transaction.Error = "the product is already owned";
        break;
    }
    OnTransactionStateChange.Invoke({transaction});
  });
  return true;
}

void BillingKit::RestorePurchases() {
  const bool succeeds = settings.restoreSucceeds;
  Later(settings.latencyFrames, [this, succeeds] {
    // succeeds was fixed at the call, but initialized_ is read when the job runs, so a restore
    // requested during initialisation works if that has finished by then.
    if (!initialized_ || !succeeds) {
      OnRestorePurchasesComplete.Invoke({}, initialized_ ? "the restore failed" : "the store is not initialised");
      return;
    }
    BillingRestoreResult result;
    for (const BillingProduct& p : products_) {
      if (p.Type == ProductType::Consumable || !Owned(p.Id)) continue;
      BillingTransaction t;
      // Restored items are handed over in this one result, not through OnTransactionStateChange,
      // each with a new id and its own receipt.
      t.Id = "R" + Crypto::RandomHex(8);
      t.Payment = BillingPayment{p.Id, 1};
      t.TransactionState = BillingTransactionState::Restored;
      t.Receipt = Receipt(p, t.Id);
      result.Transactions.push_back(std::move(t));
    }
    OnRestorePurchasesComplete.Invoke(result, "");
  });
}

}  // namespace platform
