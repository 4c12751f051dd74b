#pragma once
// The native services kit's store billing of one world (beside PurchasingKit):
// initialise with product definitions, products with price text and purchased
// flag, buy, restore; answers are events in a later frame, receipts signed.
#include <string>
#include <vector>

#include "platform/sdk/KitEvent.h"
#include "platform/sdk/PurchasingKit.h"

namespace platform {

class World;

struct BillingProductDefinition {
  std::string Id;          // the game's id
  std::string PlatformId;  // the store's id
  ProductType Type = ProductType::Consumable;
};

struct BillingProduct {
  std::string Id;
  std::string PlatformId;
  ProductType Type = ProductType::Consumable;
  std::string LocalizedTitle;
  double Price = 0;
  std::string LocalizedPrice;  // the price text
  std::string PriceCurrencyCode;
  bool IsPurchased = false;  // non-consumables and subscriptions the user owns
};

enum class BillingTransactionState { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3 };

struct BillingPayment {
  std::string ProductId;
  int Quantity = 1;
};

struct BillingTransaction {
  std::string Id;
  BillingPayment Payment;
  BillingTransactionState TransactionState = BillingTransactionState::Purchasing;
  std::string Receipt;
  std::string Error;  // empty unless Failed
};

struct BillingInitializeResult {
  std::vector<BillingProduct> Products;
  std::vector<std::string> InvalidProductIds;  // defined, but not offered by the store
};

struct BillingRestoreResult {
  std::vector<BillingTransaction> Transactions;
};

struct BillingKitSettings {
  bool available = true;
  bool canMakePayments = true;
  std::vector<StoreOffer> offers;  // by PlatformId
  PurchaseOutcome purchase = PurchaseOutcome::Complete;
  bool restoreSucceeds = true;
  std::vector<std::string> ownedProductIds;  // what the store account held before this run
  int latencyFrames = 1;
};

class BillingKit {
 public:
  static BillingKit& Of(World& world);
  static BillingKit& Current();

  BillingKitSettings settings;

  bool IsAvailable() const { return settings.available; }
  bool CanMakePayments() const { return settings.available && settings.canMakePayments; }
  // Ignored when billing is not available.
  void InitializeStore(std::vector<BillingProductDefinition> definitions);
  const std::vector<BillingProduct>& Products() const { return products_; }
  // False when nothing starts (not initialised, payments off, unknown product);
  // otherwise transactions Purchasing, then Purchased or Failed, follow.
  bool BuyProduct(const std::string& productId, int quantity = 1);
  void RestorePurchases();

  KitEvent<const BillingInitializeResult&, const std::string&> OnInitializeStoreComplete;  // result, error
  KitEvent<const std::vector<BillingTransaction>&> OnTransactionStateChange;
  KitEvent<const BillingRestoreResult&, const std::string&> OnRestorePurchasesComplete;  // result, error

 private:
  void Later(int frames, std::function<void()> event);
  BillingProduct* Find(const std::string& id);
  bool Owned(const std::string& id) const;
  std::string Receipt(const BillingProduct& product, const std::string& transactionId) const;

  World* world_ = nullptr;
  bool initialized_ = false;
  std::vector<BillingProduct> products_;
  std::vector<std::string> bought_;  // non-consumables bought in this run
};

}  // namespace platform
