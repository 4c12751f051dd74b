/*
 * Connects the billing kit's events to a BillingService and answers product queries straight from
 * the kit's list. The constructor decides once whether billing is available; after that, a null
 * billingService is what tells the purchase, restore and clearing paths that nothing was
 * subscribed. Requests go down through the service to the kit, and results come back through the
 * three handlers added here.
 */
#include "framework/services/BillingServiceManager.h"

#include <algorithm>
#include <utility>

namespace Zindle {

namespace {
platform::BillingKit& Kit() { return platform::BillingKit::Current(); }
}  // namespace

BillingServiceManager::BillingServiceManager() {
  if (!Kit().IsAvailable()) return;
  // Made before the handlers are added, because they dereference billingService without a check.
  billingService = std::make_unique<BillingService>();
  // Bound to lifetime_, so an event raised after this manager is gone does not reach the captured
  // this.
  initializedHandler_ = Kit().OnInitializeStoreComplete.Add(
      {lifetime_, [this](const platform::BillingInitializeResult& result, const std::string& error) {
         billingService->OnInitializeStoreComplete(result, error);
       }});
  transactionHandler_ = Kit().OnTransactionStateChange.Add(
      {lifetime_, [this](const std::vector<platform::BillingTransaction>& transactions) {
         billingService->OnTransactionStateChange(transactions);
       }});
  restoreHandler_ = Kit().OnRestorePurchasesComplete.Add(
      {lifetime_, [this](const platform::BillingRestoreResult& result, const std::string& error) {
         billingService->OnRestorePurchasesComplete(result, error);
       }});
}

void BillingServiceManager::Clear() {
  // The handler ids were only filled in when the service was made, so without it there is nothing
  // to remove.
  if (billingService) {
    Kit().OnInitializeStoreComplete.Remove(initializedHandler_);
    Kit().OnTransactionStateChange.Remove(transactionHandler_);
    Kit().OnRestorePurchasesComplete.Remove(restoreHandler_);
  }
  Singleton<BillingServiceManager>::Clear();
}

void BillingServiceManager::Initialize(std::vector<platform::BillingProductDefinition> products) {
  Kit().InitializeStore(std::move(products));
}

bool BillingServiceManager::CanPurchase() const { return Kit().CanMakePayments(); }

// Searches the list by exact id and gives the first match. The pointer goes into the kit's own
// list and is not owned by the caller: use it at once rather than keep it across a change of
// products.
const platform::BillingProduct* BillingServiceManager::GetProduct(const std::string& key) const {
  const auto& products = Kit().Products();
  auto it =
      std::find_if(products.begin(), products.end(), [&](const platform::BillingProduct& p) { return p.Id == key; });
  return it == products.end() ? nullptr : &*it;
}

// An id the store does not list counts as not purchased.
bool BillingServiceManager::IsPurchased(const std::string& key) const {
  const platform::BillingProduct* product = GetProduct(key);
  return product != nullptr && product->IsPurchased;
}

// Gives an empty string for an unlisted id, so a caller can show the result without a null check.
std::string BillingServiceManager::GetProductLocalizePrice(const std::string& key) const {
  const platform::BillingProduct* product = GetProduct(key);
  return product ? product->LocalizedPrice : std::string();
}

void BillingServiceManager::OnPurchase(const std::string& productID, BillingService::PurchaseCallback onPurchase) {
  if (!billingService) {
    onPurchase(false);
    return;
  }
  billingService->OnPurchase(productID, std::move(onPurchase));
}

void BillingServiceManager::OnRestore(BillingService::RestoreCallback onRestore) {
  if (billingService) billingService->OnRestore(std::move(onRestore));
}

}  // namespace Zindle
