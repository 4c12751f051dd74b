#pragma once
// The in-app store purchasing kit of one world: products with an id per store,
// initialised with a listener that gets every answer on the main thread in a
// later frame. Receipts are store-signed (IdentitySigner); purchases left
// Pending are kept in the data directory and offered again at the next start.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonTraits.h"
#include "platform/core/OwnerBound.h"

namespace platform {

class World;

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

struct AppStore {
  static constexpr const char* AppleAppStore = "AppleAppStore";
  static constexpr const char* GooglePlay = "GooglePlay";
};

// A product's id per store.
class IDs {
 public:
  IDs() = default;
  IDs(std::initializer_list<std::pair<std::string, std::string>> idAndStore);
  IDs& Add(std::string id, std::string store);
  const std::string* For(const std::string& store) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;  // id, store
};

struct ProductDefinition {
  std::string id;               // the game's id
  std::string storeSpecificId;  // this store's id
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;  // "₩1,200"
  double localizedPrice = 0;         // 1200
  std::string isoCurrencyCode;       // "KRW"
  std::string localizedTitle;
  std::string localizedDescription;
};

class Product {
 public:
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;  // JSON: {"Store", "TransactionID", "Payload"}
  std::string transactionID;
};

// Products stay at their address for the kit's life.
class ProductCollection {
 public:
  Product* WithID(const std::string& id) const;
  Product* WithStoreSpecificID(const std::string& id) const;
  const std::vector<std::unique_ptr<Product>>& all() const { return products_; }

 private:
  friend class PurchasingKit;
  std::vector<std::unique_ptr<Product>> products_;
};

class ConfigurationBuilder {
 public:
  // The standard purchasing module: the store of the device's platform.
  static ConfigurationBuilder Instance() { return ConfigurationBuilder(); }
  ConfigurationBuilder& AddProduct(std::string id, ProductType type, IDs storeIds = {});

  struct Entry {
    std::string id;
    ProductType type;
    IDs storeIds;
  };
  const std::vector<Entry>& products() const { return products_; }

 private:
  std::vector<Entry> products_;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual ProductCollection& products() = 0;
  virtual void InitiatePurchase(Product* product) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Completes a purchase the listener answered Pending.
  virtual void ConfirmPendingPurchase(Product* product) = 0;
};

class IAppleExtensions {
 public:
  virtual ~IAppleExtensions() = default;
  // Offers each owned non-consumable and subscription again (ProcessPurchase),
  // then calls back with the outcome. The callback may name its owner
  // ({this, &T::OnRestored}); dropped once it is gone.
  using RestoreCallback = OwnerBound<void(bool success, const std::string& error)>;
  virtual void RestoreTransactions(RestoreCallback callback) = 0;
};

class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  virtual IAppleExtensions* GetAppleExtensions() = 0;
};

struct PurchaseEventArgs {
  Product* purchasedProduct = nullptr;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
};

// What the store offers, by store-specific id.
struct StoreOffer {
  std::string storeSpecificId;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  bool available = true;
};

enum class PurchaseOutcome { Complete, Cancelled, Declined, Duplicate };

struct PurchasingKitSettings {
  bool initialises = true;
  InitializationFailureReason initializeFailure = InitializationFailureReason::PurchasingUnavailable;
  std::vector<StoreOffer> offers;
  PurchaseOutcome purchase = PurchaseOutcome::Complete;
  bool restoreSucceeds = true;
  int latencyFrames = 1;
};

class PurchasingKit final : public IStoreController, public IExtensionProvider, public IAppleExtensions {
 public:
  static PurchasingKit& Of(World& world);
  static PurchasingKit& Current();

  PurchasingKitSettings settings;

  // The kit keeps the listener for its life, as the real one does.
  void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
  // A listener the kit does not keep, answered while `owner` lives (for a
  // component that listens, itself). Later answers are dropped, and a
  // purchase no listener took stays pending, offered again at the next start.
  void Initialize(Owner owner, IStoreListener* listener, const ConfigurationBuilder& builder);
  bool IsInitialized() const { return initialized_; }
  // "AppleAppStore" on Apple platforms, "GooglePlay" elsewhere.
  std::string CurrentStore() const;

  ProductCollection& products() override { return products_; }
  void InitiatePurchase(Product* product) override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(Product* product) override;
  IAppleExtensions* GetAppleExtensions() override { return this; }
  void RestoreTransactions(RestoreCallback callback) override;

  // Store-specific ids of purchases waiting for ConfirmPendingPurchase.
  std::vector<std::string> PendingPurchases();

 private:
  struct Ledger {
    std::vector<std::string> owned;  // store-specific ids of non-consumables and subscriptions
    std::vector<std::pair<std::string, std::string>> pending;  // store-specific id, transaction id
  };
  void Later(std::function<void()> event);
  // The listener while it may be called; null before Initialize and once its owner is gone.
  IStoreListener* Listener() const { return listenerOwner_.alive() ? listener_.get() : nullptr; }
  Ledger LoadLedger();
  void SaveLedger(const Ledger& ledger);
  void GiveReceipt(Product& product, const std::string& transactionId);
  void Finish(Product& product);
  void Offer(Product& product, const std::string& transactionId);
  void Fail(Product* product, PurchaseFailureReason reason);

  World* world_ = nullptr;
  std::shared_ptr<IStoreListener> listener_;  // owning, or not (aliasing an empty owner)
  Owner listenerOwner_;
  ProductCollection products_;
  bool initialized_ = false;
  bool purchaseInFlight_ = false;
};

}  // namespace platform
