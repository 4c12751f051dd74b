#pragma once
// PurchaseManager: the one way to pay for anything (a shop offer, an
// upgrade, a nickname, a booster, the race result's ad reward). The caller
// describes the payment in a PurchaseData and hears one Result, at most once:
// gold is only compared with the balance here (the caller or its backend
// request deducts it), ads are shown through the ads wrapper, cash buys an
// in-app product through the store. The proof of each completed payment (the
// store receipt, or the ad network's signed reward token) is kept for the
// backend request that grants it (`receipt`); a store transaction stays
// pending until "PurchaseShopItem" answered Success or FailPurchased.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "gamedata/network/BaseNetworkStub.h"
#include "gamedata/network/PacketParam.h"
#include "platform/core/Enum.h"
#include "platform/core/OwnerBound.h"
#include "tables/TableEnums.h"

namespace platform {
class Product;
struct AdInfo;
}  // namespace platform

ZENUM(AdType, int32_t, Reward = 0, Interstitial = 1, Banner = 2)

struct PurchaseData {
  Zindle::Table::PriceType priceType = Zindle::Table::PriceType::Free;
  float price = 0;
  std::string name;
  Zindle::Table::AdProductType adProductType = Zindle::Table::AdProductType::None;
  AdType adType = AdType::Reward;
  std::string inappKey;

  PurchaseData() = default;
  PurchaseData(Zindle::Table::PriceType type, float cost, std::string itemName)
      : priceType(type), price(cost), name(std::move(itemName)) {}
  static PurchaseData Create(Zindle::Table::PriceType type, float cost, std::string itemName) {
    return PurchaseData(type, cost, std::move(itemName));
  }
  PurchaseData SetAdType(Zindle::Table::AdProductType product, AdType type) const {
    PurchaseData copy = *this;
    copy.adProductType = product;
    copy.adType = type;
    return copy;
  }
  PurchaseData SetInAppKey(std::string key) const {
    PurchaseData copy = *this;
    copy.inappKey = std::move(key);
    return copy;
  }
};

class PurchaseManager : public Zindle::Singleton<PurchaseManager> {
 public:
  enum class Result { Success = 0, Failure = 1 };
  using Callback = std::function<void(Result)>;

  PurchaseManager();

  // Cash to OnInAppPurchase, Ads to OnAdsPurchase, the rest to the price form.
  void OnPurchase(const PurchaseData& data, Callback callback);
  // Gold is checked; Free, Gem and any other type fail.
  void OnPurchase(Zindle::Table::PriceType priceType, float cost, Callback callback);
  // Success when `cost` is at most the player's gold; else the toast
  // "LOC_Toast_1" and Failure.
  void OnGoldPurchase(float cost, Callback callback);
  // Success at once with the ads flag off. An interstitial always succeeds
  // (shown when ready). A rewarded ad behind the overlay (at most 10 s):
  // Success when earned, else Failure; the overlay hidden and the records
  // saved after either. A banner or unknown kind fails.
  void OnAdsPurchase(Zindle::Table::AdProductType product, AdType type, Callback callback);
  // Buys the in-app row's product behind the overlay: Success on Purchase,
  // Failure on Restore or Failed; the records saved after.
  void OnInAppPurchase(const std::string& inappKey, Callback callback);

  // The proof of the last payment completed by an ad or the store; empty
  // after a gold payment or a failure. What the shop and result popups send
  // as `receipt`.
  const std::string& Receipt() const { return receipt_; }
  // The proof of a completed payment and its store transaction (none for an ad).
  struct Payment {
    std::string receipt;
    platform::Product* product = nullptr;
  };
  // Takes the kept proof: the next payment's starts empty.
  Payment TakePayment();
  // As below with a proof taken before: a repeat after an error sends the
  // same proof again, so the backend grants it at most once.
  void PurchaseShopItem(const std::string& shopKey, const Payment& payment,
                        PacketSuccess<PacketParam::RESPurchaseShopItem> success, PacketFailure error);
  // Grants the shop row through "PurchaseShopItem" with the kept receipt;
  // the paid store transaction is completed once the backend granted it
  // (Success) or had already (FailPurchased). The receipt is used up.
  void PurchaseShopItem(const std::string& shopKey, PacketSuccess<PacketParam::RESPurchaseShopItem> success,
                        PacketFailure error);
  // A store transaction nobody waits for (bought in a run that ended before
  // its grant): granted for the shop row that sells its product.
  void GrantUnclaimed(platform::Product* product);

 private:
  void Grant(const std::string& shopKey, const std::string& receipt, platform::Product* product,
             PacketSuccess<PacketParam::RESPurchaseShopItem> success, PacketFailure error);
  static void SendRevenue(const platform::AdInfo& info);

  std::string receipt_;
  std::string rewardToken_;                   // of the rewarded ad being shown
  platform::Product* paidProduct_ = nullptr;  // the store transaction of receipt_
  platform::Lifetime lifetime_;
};
