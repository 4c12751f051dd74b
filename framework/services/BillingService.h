#pragma once
// BillingService: pending purchase and restore callbacks of store billing.
// A purchase answers once: true when Purchased, false when it fails or cannot
// start; waiting purchases are answered in order per product. A restore calls
// back once per restored product id, then is dropped (none on an error).
// Callbacks may name their owner ({this, &T::OnPurchased}); dropped once it is gone.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/OwnerBound.h"
#include "platform/sdk/BillingKit.h"

namespace Zindle {

class BillingService {
 public:
  using PurchaseCallback = platform::OwnerBound<void(bool)>;
  using RestoreCallback = platform::OwnerBound<void(const std::string& productId)>;

  struct PendingPurchase {
    std::string productId;
    PurchaseCallback onPurchase;
  };
  std::deque<PendingPurchase> onPurchase;
  RestoreCallback onRestore;

  void OnPurchase(const std::string& productID, PurchaseCallback callback);
  void OnRestore(RestoreCallback callback);

  void OnInitializeStoreComplete(const platform::BillingInitializeResult& result, const std::string& error);
  void OnTransactionStateChange(const std::vector<platform::BillingTransaction>& transactions);
  void OnRestorePurchasesComplete(const platform::BillingRestoreResult& result, const std::string& error);
};

}  // namespace Zindle
