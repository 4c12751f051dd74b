#pragma once
// BillingService: pending purchase and restore callbacks of store billing.
// A purchase answers once: true when Purchased, false when it fails or cannot
// start; waiting purchases are answered in order per product. A restore calls
// back once per restored product id, then is dropped (none on an error).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/BillingKit.h"

namespace Zindle {

class BillingService {
 public:
  using PurchaseCallback = std::function<void(bool)>;
  using RestoreCallback = std::function<void(const std::string& productId)>;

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
