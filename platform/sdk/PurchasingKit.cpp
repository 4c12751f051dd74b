#include "platform/sdk/PurchasingKit.h"

#include <algorithm>

#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/Crypto.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

IDs::IDs(std::initializer_list<std::pair<std::string, std::string>> idAndStore) : entries_(idAndStore) {}

IDs& IDs::Add(std::string id, std::string store) {
  entries_.emplace_back(std::move(id), std::move(store));
  return *this;
}

const std::string* IDs::For(const std::string& store) const {
  for (const auto& [id, s] : entries_) {
    if (s == store) return &id;
  }
  return nullptr;
}

Product* ProductCollection::WithID(const std::string& id) const {
  for (const auto& p : products_) {
    if (p->definition.id == id) return p.get();
  }
  return nullptr;
}

Product* ProductCollection::WithStoreSpecificID(const std::string& id) const {
  for (const auto& p : products_) {
    if (p->definition.storeSpecificId == id) return p.get();
  }
  return nullptr;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type, IDs storeIds) {
  products_.push_back(Entry{std::move(id), type, std::move(storeIds)});
  return *this;
}

PurchasingKit& PurchasingKit::Of(World& world) {
  PurchasingKit& kit = world.Slot<PurchasingKit>();
  kit.world_ = &world;
  return kit;
}

PurchasingKit& PurchasingKit::Current() { return Of(World::Current()); }

std::string PurchasingKit::CurrentStore() const {
  RuntimePlatform platform = world_->application().platform;
  return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::OSXPlayer ? AppStore::AppleAppStore
                                                                                             : AppStore::GooglePlay;
}

void PurchasingKit::Later(std::function<void()> event) {
  KitDispatcher::Of(*world_).Post("PurchasingKit", settings.latencyFrames, std::move(event));
}

PurchasingKit::Ledger PurchasingKit::LoadLedger() {
  Ledger ledger;
  Result<std::string> text = File::ReadAllText(world_->dataDirectory() / "purchasing.json");
  if (!text) return ledger;
  Result<JsonValue> json = ParseJson(*text);
  if (!json || !json->is_object()) {
    Debug::LogWarning("[PurchasingKit] the purchase ledger is damaged; starting a new one");
    return ledger;
  }
  for (const JsonValue& id : json->value("owned", JsonValue::array())) {
    if (id.is_string()) ledger.owned.push_back(id.get<std::string>());
  }
  for (const JsonValue& p : json->value("pending", JsonValue::array())) {
    if (p.is_object() && p.value("product", JsonValue()).is_string() &&
        p.value("transaction", JsonValue()).is_string()) {
      ledger.pending.emplace_back(p["product"].get<std::string>(), p["transaction"].get<std::string>());
    }
  }
  return ledger;
}

void PurchasingKit::SaveLedger(const Ledger& ledger) {
  JsonValue json{{"owned", ledger.owned}, {"pending", JsonValue::array()}};
  for (const auto& [product, transaction] : ledger.pending) {
    json["pending"].push_back(JsonValue{{"product", product}, {"transaction", transaction}});
  }
  std::string text = PrintJson(json, true);
  if (auto saved = File::ReplaceAtomically(world_->dataDirectory() / "purchasing.json",
                                           std::vector<uint8_t>(text.begin(), text.end()));
      !saved) {
    Debug::LogError("[PurchasingKit] cannot save the purchase ledger: " + saved.message());
  }
}

std::vector<std::string> PurchasingKit::PendingPurchases() {
  std::vector<std::string> out;
  for (const auto& [product, transaction] : LoadLedger().pending) out.push_back(product);
  return out;
}

void PurchasingKit::Initialize(Owner owner, IStoreListener* listener, const ConfigurationBuilder& builder) {
  Initialize(std::shared_ptr<IStoreListener>(std::shared_ptr<void>(), listener), builder);
  listenerOwner_ = std::move(owner);
}

void PurchasingKit::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
  listener_ = std::move(listener);
  listenerOwner_ = Owner();
  const bool initialises = settings.initialises;
  const InitializationFailureReason failure = settings.initializeFailure;
  Later([this, builder, initialises, failure] {
    if (!Listener()) return;
    if (!initialises) {
      Listener()->OnInitializeFailed(failure);
      return;
    }
    const std::string store = CurrentStore();
    bool anyAvailable = false;
    for (const ConfigurationBuilder::Entry& entry : builder.products()) {
      const std::string* storeId = entry.storeIds.For(store);
      Product* product = products_.WithID(entry.id);
      if (!product) product = products_.products_.emplace_back(std::make_unique<Product>()).get();
      product->definition = ProductDefinition{entry.id, storeId ? *storeId : entry.id, entry.type};
      auto offer = std::find_if(settings.offers.begin(), settings.offers.end(), [&](const StoreOffer& o) {
        return o.storeSpecificId == product->definition.storeSpecificId;
      });
      if (offer != settings.offers.end()) {
        product->metadata = ProductMetadata{offer->localizedPriceString, offer->localizedPrice, offer->isoCurrencyCode,
                                            offer->localizedTitle, ""};
        product->availableToPurchase = offer->available;
      } else {
        product->metadata = ProductMetadata{};
        product->availableToPurchase = false;
      }
      anyAvailable = anyAvailable || product->availableToPurchase;
    }
    if (!anyAvailable) {
      Listener()->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
      return;
    }
    initialized_ = true;
    Listener()->OnInitialized(this, this);
    // The store hands out again what was left pending before.
    for (const auto& [storeId, transaction] : LoadLedger().pending) {
      if (Product* product = products_.WithStoreSpecificID(storeId)) Offer(*product, transaction);
    }
  });
}

void PurchasingKit::GiveReceipt(Product& product, const std::string& transactionId) {
  const std::string store = CurrentStore();
  JsonValue claims{{"store", store}, {"transaction", transactionId}, {"product", product.definition.id}};
  JsonValue receipt{{"Store", store},
                    {"TransactionID", transactionId},
                    {"Payload", IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::Store,
                                                                        product.definition.storeSpecificId, claims)}};
  product.hasReceipt = true;
  product.receipt = PrintJson(receipt);
  product.transactionID = transactionId;
}

void PurchasingKit::Finish(Product& product) {
  Ledger ledger = LoadLedger();
  const std::string& id = product.definition.storeSpecificId;
  std::erase_if(ledger.pending, [&](const auto& p) { return p.first == id; });
  if (product.definition.type != ProductType::Consumable &&
      std::find(ledger.owned.begin(), ledger.owned.end(), id) == ledger.owned.end()) {
    ledger.owned.push_back(id);
  }
  SaveLedger(ledger);
}

void PurchasingKit::Offer(Product& product, const std::string& transactionId) {
  GiveReceipt(product, transactionId);
  // A listener that fails leaves the purchase pending, never lost.
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
  if (IStoreListener* listener = Listener()) {
    world_->Guard("ProcessPurchase", listenerOwner_.object(),
                  [&] { result = listener->ProcessPurchase(PurchaseEventArgs{&product}); });
  }
  if (result == PurchaseProcessingResult::Complete) {
    Finish(product);
    return;
  }
  Ledger ledger = LoadLedger();
  bool known = std::any_of(ledger.pending.begin(), ledger.pending.end(),
                           [&](const auto& p) { return p.second == transactionId; });
  if (!known) {
    ledger.pending.emplace_back(product.definition.storeSpecificId, transactionId);
    SaveLedger(ledger);
  }
}

void PurchasingKit::Fail(Product* product, PurchaseFailureReason reason) {
  Later([this, product, reason] {
    if (IStoreListener* listener = Listener()) listener->OnPurchaseFailed(product, reason);
  });
}

void PurchasingKit::InitiatePurchase(const std::string& productId) { InitiatePurchase(products_.WithID(productId)); }

void PurchasingKit::InitiatePurchase(Product* product) {
  if (!initialized_) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
  if (!product || !product->availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
  if (purchaseInFlight_) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  const std::string& storeId = product->definition.storeSpecificId;
  Ledger ledger = LoadLedger();
  if (product->definition.type != ProductType::Consumable &&
      std::find(ledger.owned.begin(), ledger.owned.end(), storeId) != ledger.owned.end()) {
    return Fail(product, PurchaseFailureReason::DuplicateTransaction);
  }
  purchaseInFlight_ = true;
  const PurchaseOutcome outcome = settings.purchase;
  Later([this, product, outcome] {
    purchaseInFlight_ = false;
    if (outcome == PurchaseOutcome::Complete) {
      Offer(*product, "T" + Crypto::RandomHex(8));
      return;
    }
    IStoreListener* listener = Listener();
    if (!listener) return;
    switch (outcome) {
      case PurchaseOutcome::Complete: return;
      case PurchaseOutcome::Cancelled:
        listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        return;
      case PurchaseOutcome::Declined:
        listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        return;
      case PurchaseOutcome::Duplicate:
        listener->OnPurchaseFailed(product, PurchaseFailureReason::DuplicateTransaction);
        return;
    }
  });
}

void PurchasingKit::ConfirmPendingPurchase(Product* product) {
  if (!product) return;
  Ledger ledger = LoadLedger();
  bool pending = std::any_of(ledger.pending.begin(), ledger.pending.end(),
                             [&](const auto& p) { return p.first == product->definition.storeSpecificId; });
  if (pending) Finish(*product);
}

void PurchasingKit::RestoreTransactions(RestoreCallback callback) {
  const bool succeeds = settings.restoreSucceeds;
  Later([this, callback, succeeds] {
    if (!initialized_ || !succeeds) {
      callback(false, initialized_ ? "the restore failed" : "the store is not initialised");
      return;
    }
    for (const std::string& storeId : LoadLedger().owned) {
      if (Product* product = products_.WithStoreSpecificID(storeId)) Offer(*product, "R" + Crypto::RandomHex(8));
    }
    callback(true, "");
  });
}

}  // namespace platform
