/*
 * Forwards purchase and restore requests to the billing kit and holds their callbacks until the
 * kit's events answer them. Purchases wait in a queue matched by product id, while a restore waits
 * in a single slot. A callback is taken out of its store before it is called, so it can start a
 * new request.
 */
#include "framework/services/BillingService.h"

#include <algorithm>
#include <utility>

namespace Zindle {

void BillingService::OnPurchase(const std::string& productID, PurchaseCallback callback) {
  if (!platform::BillingKit::Current().BuyProduct(productID)) {
    // Nothing started (unknown product, payments off): no transaction will answer.
    callback(false);
    return;
  }
  onPurchase.push_back({productID, std::move(callback)});
}

void BillingService::OnRestore(RestoreCallback callback) {
  onRestore = std::move(callback);
  platform::BillingKit::Current().RestorePurchases();
}

void BillingService::OnInitializeStoreComplete(const platform::BillingInitializeResult&, const std::string&) {}

void BillingService::OnTransactionStateChange(const std::vector<platform::BillingTransaction>& transactions) {
  using platform::BillingTransactionState;
  // Only Purchased and Failed end a purchase; other states leave it waiting. With two purchases of
  // one product queued, the first such transaction answers the older and the second the newer.
  for (const platform::BillingTransaction& transaction : transactions) {
    const BillingTransactionState state = transaction.TransactionState;
    if (state != BillingTransactionState::Purchased && state != BillingTransactionState::Failed) continue;
    auto pending = std::find_if(onPurchase.begin(), onPurchase.end(),
                                [&](const PendingPurchase& p) { return p.productId == transaction.Payment.ProductId; });
    if (pending == onPurchase.end()) continue;
    // Moved out and erased before the call: a callback that buys again pushes onto the deque,
    // which would invalidate the iterator.
    PurchaseCallback callback = std::move(pending->onPurchase);
    onPurchase.erase(pending);
    callback(state == BillingTransactionState::Purchased);
  }
}

void BillingService::OnRestorePurchasesComplete(const platform::BillingRestoreResult& result,
                                                const std::string& error) {
  // Emptied before anything else, so an error also drops the callback, and a restore started from
  // the callback keeps its own slot.
  RestoreCallback callback = std::exchange(onRestore, nullptr);
  if (!error.empty() || !callback) return;
  for (const platform::BillingTransaction& transaction : result.Transactions) callback(transaction.Payment.ProductId);
}

}  // namespace Zindle
