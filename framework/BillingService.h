#pragma once
// BillingService: the pending purchase and restore callbacks of the native
// store billing, fed by the kit's transaction and restore events. A purchase
// answers exactly once: true when its transaction is Purchased, false when it
// fails or cannot start. Purchases waiting at once are answered in the order
// asked, each by the next finished transaction of its product. A restore calls
// back once per restored product id and is then dropped (no call on an error).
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
