#pragma once
// StorePurchasing: the game's listener of the store purchasing kit. It
// registers the in-app table's products, starts purchases and turns the
// kit's answers into one PurchaseResult per purchase; on Apple platforms it
// collects the transactions the start-up restore replays. A transaction is
// answered Pending: the store keeps it until the backend granted it
// (ConfirmPendingPurchase), so a purchase interrupted before its grant comes
// back at the next start. One delivered while no purchase waits for it goes
// to `onUnclaimed`, which grants it.
// InAppManager (the world's one) forwards to its StorePurchasing; AppleManager
// wraps Sign in with Apple.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/singletons/Singleton.h"
#include "platform/core/Enum.h"
#include "platform/core/OwnerBound.h"
#include "platform/sdk/AppleSignInKit.h"
#include "platform/sdk/PurchasingKit.h"

ZENUM(PurchaseResult, int32_t, Purchase = 0, Restore = 1, Failed = 2)
ZENUM(IAPState, int32_t, None = 0, Purchase = 1, InitializeRestore = 2)

class StorePurchasing : public platform::IStoreListener {
 public:
  using PurchaseCallback = std::function<void(PurchaseResult, platform::Product*)>;
  using UnclaimedCallback = std::function<void(platform::Product*)>;

  StorePurchasing();

  // Registers the products of the in-app table and starts the kit; a row
  // without a Google Play id stops the registration and the kit stays off.
  void Initialize();
  bool IsInitialized() const;
  platform::Product* GetProduct(const std::string& productId) const;
  std::string GetProductLocalizedPriceName(const std::string& productId) const;
  bool IsRestoreProduct(const std::string& productId) const;
  void OnPurchase(const std::string& productId, PurchaseCallback onPurchase);
  void OnRestore(const std::function<void(const std::string&)>& onRestore,
                 const std::function<void(bool)>& onRestoreComplete);
  // Completes a transaction the backend has granted (or already had).
  void ConfirmPendingPurchase(platform::Product* product);

  // --- the kit's listener ------------------------------------------------------
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(platform::Product* product, platform::PurchaseFailureReason reason) override;
  void OnInitialized(platform::IStoreController* controller, platform::IExtensionProvider* extensions) override;

  IAPState state = IAPState::Purchase;
  PurchaseCallback onPurchase;
  UnclaimedCallback onUnclaimed;
  std::vector<std::string> restoreIds;

 private:
  // Shared by every instance of a world, as the kit is.
  struct Store {
    platform::IStoreController* storeController = nullptr;
    platform::IExtensionProvider* storeExtensionProvider = nullptr;
  };
  static Store& Shared();
  // The purchase waiting for its transaction; answered once.
  bool waiting_ = false;
  platform::Lifetime lifetime_;
};

class InAppManager : public Zindle::Singleton<InAppManager> {
 public:
  InAppManager();

  std::shared_ptr<StorePurchasing> iap;

  // Unclaimed transactions go to PurchaseManager's grant.
  void Initialize();
  bool IsInitialized() const { return iap->IsInitialized(); }
  platform::Product* GetProduct(const std::string& productId) const { return iap->GetProduct(productId); }
  std::string GetProductLocalizedPriceName(const std::string& productId) const {
    return iap->GetProductLocalizedPriceName(productId);
  }
  bool IsRestoreProduct(const std::string& productId) const { return iap->IsRestoreProduct(productId); }
  void OnPurchase(const std::string& productId, StorePurchasing::PurchaseCallback onPurchase) {
    iap->OnPurchase(productId, std::move(onPurchase));
  }
  void OnRestore(const std::function<void(const std::string&)>& onRestore,
                 const std::function<void(bool)>& onRestoreComplete) {
    iap->OnRestore(onRestore, onRestoreComplete);
  }
  void ConfirmPendingPurchase(platform::Product* product) { iap->ConfirmPendingPurchase(product); }
};

class AppleManager : public Zindle::Singleton<AppleManager> {
 public:
  // Starts Sign in with Apple; `callback` hears true with the user's token
  // and id stored, or false (an error) with them left as they were.
  void Login(std::function<void(bool)> callback);
  const std::string& GetIDToken() const { return idToken; }
  const std::string& GetUserId() const { return userId; }

  std::string idToken;
  std::string userId;
  std::function<void(bool)> callback;

 private:
  void OnLogin(const platform::AppleSignInResult& result);

  platform::Lifetime lifetime_;
};
