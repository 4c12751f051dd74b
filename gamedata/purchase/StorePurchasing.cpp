/*
 * Starts the store kit with the in-app table's products and passes its answers on to callbacks.
 * Initialize hands the product list to the kit, OnInitialized stores the controller and extensions
 * that GetProduct and OnPurchase need, and ProcessPurchase or OnPurchaseFailed later answers the
 * purchase. Two fields steer those answers: `state` tells a start-up restore from normal buying,
 * and `waiting_` tells whether a caller still expects a result. AppleManager follows the same
 * pattern for its login: it keeps a callback, starts the kit, then answers.
 */
#include "gamedata/purchase/StorePurchasing.h"

#include <utility>

#include "gamedata/purchase/PurchaseManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"

StorePurchasing::StorePurchasing() = default;

// The slot belongs to the current world, so every instance in that world sees the same controller,
// including one that never ran Initialize itself.
StorePurchasing::Store& StorePurchasing::Shared() { return platform::World::Current().Slot<Store>(); }

void StorePurchasing::Initialize() {
  platform::ConfigurationBuilder builder = platform::ConfigurationBuilder::Instance();
  const auto* rows = Zindle::Table::TableAccess::GetTableInAppDictionary();
  if (rows == nullptr) return;
  for (const auto& [key, row] : *rows) {
    if (row.googleID().empty()) {
      platform::Debug::LogWarning("StorePurchasing : the in-app row " + key +
                                  " has no Google Play id; the store is not started");
      return;
    }
    // The table key is the product id that GetProduct looks up; the two store ids are only
    // attached to it.
    builder.AddProduct(key, row.productType(),
                       platform::IDs{{row.appleID(), platform::AppStore::AppleAppStore},
                                     {row.googleID(), platform::AppStore::GooglePlay}});
  }
  platform::PurchasingKit::Current().Initialize(lifetime_, this, builder);
}

bool StorePurchasing::IsInitialized() const {
  const Store& store = Shared();
  return store.storeController != nullptr && store.storeExtensionProvider != nullptr;
}

platform::Product* StorePurchasing::GetProduct(const std::string& productId) const {
  if (!IsInitialized()) return nullptr;
  return Shared().storeController->products().WithID(productId);
}

std::string StorePurchasing::GetProductLocalizedPriceName(const std::string& productId) const {
  platform::Product* product = GetProduct(productId);
  return product ? product->metadata.localizedPriceString : std::string();
}

bool StorePurchasing::IsRestoreProduct(const std::string&) const { return false; }

// A refused purchase is answered inside this call, with a null product, and leaves `state` and
// `waiting_` as they were.
void StorePurchasing::OnPurchase(const std::string& productId, PurchaseCallback callback) {
  platform::Product* product = GetProduct(productId);
  if (product == nullptr || !product->availableToPurchase) {
    if (callback) callback(PurchaseResult::Failed, nullptr);
    return;
  }
  // Callback, flag and state are set before InitiatePurchase, so an answer that arrives during
  // that call already finds them.
  onPurchase = std::move(callback);
  waiting_ = true;
  state = IAPState::Purchase;
  Shared().storeController->InitiatePurchase(product);
}

// Contacts no store: it replays the ids gathered by the start-up restore. With two ids, onRestore
// runs twice and then onRestoreComplete gets true; with none, only onRestoreComplete runs, with
// false.
void StorePurchasing::OnRestore(const std::function<void(const std::string&)>& onRestore,
                                const std::function<void(bool)>& onRestoreComplete) {
  const bool restored = IsInitialized() && !restoreIds.empty();
  // The loop walks the live vector, so onRestore must not change restoreIds.
  if (restored && onRestore)
    for (const std::string& id : restoreIds) onRestore(id);
  if (onRestoreComplete) onRestoreComplete(restored);
}

void StorePurchasing::ConfirmPendingPurchase(platform::Product* product) {
  if (product != nullptr && IsInitialized()) Shared().storeController->ConfirmPendingPurchase(product);
}

void StorePurchasing::OnInitializeFailed(platform::InitializationFailureReason) {}

platform::PurchaseProcessingResult StorePurchasing::ProcessPurchase(const platform::PurchaseEventArgs& args) {
  using platform::PurchaseProcessingResult;
  platform::Product* product = args.purchasedProduct;
  if (product == nullptr) return PurchaseProcessingResult::Complete;
  // A consumable is only ever finished by its grant, also during the restore.
  const bool consumable = product->definition.type == platform::ProductType::Consumable;
  // A restored non-consumable is only noted by id and completed at once; it reaches neither
  // callback, and OnRestore reports it later.
  if (state == IAPState::InitializeRestore && !consumable) {
    restoreIds.push_back(product->definition.id);
    return PurchaseProcessingResult::Complete;
  }
  // In this state the transaction reaches no callback and stays open in the store.
  if (state == IAPState::None) return PurchaseProcessingResult::Pending;
  if (waiting_) {
    // Cleared before the callback runs, so a second transaction is not taken for the answer to the
    // same purchase.
    waiting_ = false;
    if (onPurchase) onPurchase(PurchaseResult::Purchase, product);
  } else if (onUnclaimed) {
    // Bought in an earlier run (or its grant broke off): granted now.
    onUnclaimed(product);
  }
  return PurchaseProcessingResult::Pending;
}

void StorePurchasing::OnPurchaseFailed(platform::Product* product, platform::PurchaseFailureReason reason) {
  // A failure that no purchase is waiting for is dropped.
  if (!waiting_) return;
  waiting_ = false;
  if (!onPurchase) return;
  // The store already holds this purchase: it was paid for.
  if (reason == platform::PurchaseFailureReason::DuplicateTransaction)
    onPurchase(PurchaseResult::Purchase, product);
  else
    onPurchase(PurchaseResult::Failed, nullptr);
}

void StorePurchasing::OnInitialized(platform::IStoreController* controller, platform::IExtensionProvider* extensions) {
  Store& store = Shared();
  store.storeController = controller;
  store.storeExtensionProvider = extensions;
  const platform::RuntimePlatform device = platform::Application::platform();
  const bool apple =
      device == platform::RuntimePlatform::IPhonePlayer || device == platform::RuntimePlatform::OSXPlayer;
  // The pointers are stored on every platform; only the restore below is limited to Apple devices.
  if (!IsInitialized() || !apple) return;
  // Emptied first, so a repeated initialization does not list the same ids twice. The state must
  // change before RestoreTransactions, because ProcessPurchase reads it for each replayed
  // transaction.
  restoreIds.clear();
  state = IAPState::InitializeRestore;
  if (platform::IAppleExtensions* appleStore = extensions->GetAppleExtensions()) {
    // The success flag is ignored: either outcome ends the restore phase.
    appleStore->RestoreTransactions({lifetime_, [this](bool, const std::string&) { state = IAPState::None; }});
  } else {
    // No restore was started, so no completion would come to leave the restore state.
    state = IAPState::None;
  }
}

InAppManager::InAppManager() : iap(std::make_shared<StorePurchasing>()) {}

void InAppManager::Initialize() {
  // Set before the kit starts, so a transaction delivered early already has its handler.
  iap->onUnclaimed = [](platform::Product* product) { PurchaseManager::Instance()->GrantUnclaimed(product); };
  iap->Initialize();
}

void AppleManager::Login(std::function<void(bool)> onLogin) {
  callback = std::move(onLogin);
  platform::AppleSignInKit::Current().Login(
      {lifetime_, [this](const platform::AppleSignInResult& result) { OnLogin(result); }});
}

void AppleManager::OnLogin(const platform::AppleSignInResult& result) {
  // Success needs both an empty error and user info; the token and id are stored before the
  // callback, which can therefore read them.
  const bool ok = result.Error.empty() && result.UserInfo.has_value();
  if (ok) {
    idToken = result.UserInfo->IdentityToken;
    userId = result.UserInfo->UserId;
  }
  if (callback) callback(ok);
}
