#pragma once
// BillingServiceManager: the native store billing behind a plain singleton.
// While billing is available it makes a BillingService subscribed to the
// kit's events (unsubscribed in Clear); otherwise purchases answer false at
// once and restores never call back.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/BillingService.h"
#include "framework/singletons/Singleton.h"
#include "platform/core/OwnerBound.h"
#include "platform/sdk/BillingKit.h"

namespace Zindle {

class BillingServiceManager : public Singleton<BillingServiceManager> {
 public:
  // Null while billing is unavailable.
  std::unique_ptr<BillingService> billingService;

  BillingServiceManager();
  void Clear() override;

  void Initialize(std::vector<platform::BillingProductDefinition> products);
  bool CanPurchase() const;
  // Null when the store lists no product with that id.
  const platform::BillingProduct* GetProduct(const std::string& key) const;
  bool IsPurchased(const std::string& key) const;
  std::string GetProductLocalizePrice(const std::string& key) const;
  void OnPurchase(const std::string& productID, BillingService::PurchaseCallback onPurchase);
  void OnRestore(BillingService::RestoreCallback onRestore);

 private:
  uint64_t initializedHandler_ = 0;
  uint64_t transactionHandler_ = 0;
  uint64_t restoreHandler_ = 0;
  platform::Lifetime lifetime_;  // the kit's events may outlive this manager
};

}  // namespace Zindle
