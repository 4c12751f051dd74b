/*
 * Takes a payment by one of three routes (a gold check, an ad, a store purchase), answers the
 * caller, and later sends the proof to the backend to have the goods granted. The routes share
 * receipt_ and paidProduct_: each clears both at its start, and an earned rewarded ad or a
 * completed store purchase fills them again, so a proof has to be taken before the next payment
 * begins. New purchases and transactions left over from an earlier run both end in Grant, where
 * this class completes a store transaction. Callbacks that arrive later are tied to lifetime_,
 * because they use the manager's members.
 */
#include "gamedata/purchase/PurchaseManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/services/AdsMediationManager.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdsKit.h"
#include "platform/sdk/KitParameter.h"
#include "platform/sdk/PurchasingKit.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

using Zindle::Table::AdProductType;
using Zindle::Table::PriceType;
using Zindle::Table::TableAccess;
using Zindle::Table::TableItemKeys;
using Result = PurchaseManager::Result;

// The callback may be empty; calling an empty std::function would throw std::bad_function_call.
void PurchaseAnswer(const PurchaseManager::Callback& callback, Result result) {
  if (callback) callback(result);
}

// Null without a UI manager or a loading view, so callers test it and a payment can run with no
// overlay.
UILoading* PurchaseLoading() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Loading.get() : nullptr;
}

void PurchaseSave() {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

// Returned unsent, unlike PurchaseIapEvent, so that the rewarded route can still add the ad
// network's name.
LogData PurchaseAdEvent(const char* key, const char* step, const char* kind, AdProductType product) {
  return LogData::Create(key)
      .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_CAT, step))
      .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_TYPE, kind))
      .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_DTL, platform::EnumName(product)));
}

void PurchaseIapEvent(const char* key, const char* step, const std::string& sku) {
  LogManager::SendEvent(LogData::Create(key)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_IAP_CAT, step))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_IAP_SKU, sku)));
}

}  // namespace

PurchaseManager::PurchaseManager() {
  // The wrapper answers earned or not; the signed token comes with the kit's reward.
  platform::AdsKit::Current().Rewarded.OnAdReceivedRewardEvent.Add(
      {lifetime_, [this](const std::string&, const platform::AdReward& reward, const platform::AdInfo&) {
         // Only set aside here: the token becomes the receipt in the ShowRewarded callback, once
         // the ad counts as earned. This event therefore has to arrive before that callback.
         rewardToken_ = reward.Token;
       }});
}

void PurchaseManager::OnPurchase(const PurchaseData& data, Callback callback) {
  // data.price matters in the default branch alone; the store charges for the product behind
  // inappKey, and an ad has no price.
  switch (data.priceType) {
    case PriceType::Cash: OnInAppPurchase(data.inappKey, std::move(callback)); return;
    case PriceType::Ads: OnAdsPurchase(data.adProductType, data.adType, std::move(callback)); return;
    default: OnPurchase(data.priceType, data.price, std::move(callback)); return;
  }
}

void PurchaseManager::OnPurchase(PriceType priceType, float cost, Callback callback) {
  if (priceType == PriceType::Gold) {
    OnGoldPurchase(cost, std::move(callback));
    return;
  }
  PurchaseAnswer(callback, Result::Failure);
}

void PurchaseManager::OnGoldPurchase(float cost, Callback callback) {
  receipt_.clear();
  paidProduct_ = nullptr;
  UserData::UserMain* main = Data::User::Main();
  // The exact amount is enough: a cost of 100 passes with 100 gold and fails with 99. Without a
  // loaded main record the payment fails like one with too little gold.
  if (main != nullptr && cost <= static_cast<float>(main->gold)) {
    PurchaseAnswer(callback, Result::Success);
    return;
  }
  Zindle::UIStateManager::Send("OnToast", ToastParam::Create(LocalizeManager::Localize("LOC_Toast_1")));
  PurchaseAnswer(callback, Result::Failure);
}

void PurchaseManager::OnAdsPurchase(AdProductType product, AdType type, Callback callback) {
  receipt_.clear();
  paidProduct_ = nullptr;
  if (!GlobalData::IsAds()) {
    PurchaseAnswer(callback, Result::Success);
    return;
  }
  Zindle::AdsMediationManager* ads = Zindle::AdsMediationManager::Instance();
  if (type == AdType::Interstitial) {
    LogManager::SendEvent(PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Try, "TRY", "IV", product));
    if (ads->IsInterstitialLoaded()) {
      if (UserData::UserLog* log = Data::User::Log()) ++log->watchIV;
      ads->ShowInterstitialAd();
      LogManager::SendEvent(PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Watch, "WATCH", "IV", product));
    } else {
      LogManager::SendEvent(PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Fail, "FAIL", "IV", product));
    }
    // Answered without waiting for the ad to close, and with receipt_ still empty: an interstitial
    // yields no proof.
    PurchaseAnswer(callback, Result::Success);
    return;
  }
  if (type != AdType::Reward) {
    // Nothing pays with a banner; the caller still hears the outcome.
    PurchaseAnswer(callback, Result::Failure);
    return;
  }
  if (UILoading* loading = PurchaseLoading()) loading->Show(10, nullptr);
  LogManager::SendEvent(PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Try, "TRY", "RV", product));
  // Drops a token left by an earlier showing, so that it cannot pay for this one.
  rewardToken_.clear();
  ads->ShowRewarded({lifetime_, [this, product, callback](bool earned, const std::optional<platform::AdInfo>& info) {
                       const std::string network = info ? info->NetworkName : std::string();
                       if (earned) {
                         // Must come before the answer, since the callback may call
                         // PurchaseShopItem at once, and that takes receipt_. The exchange also
                         // empties rewardToken_, so one token serves one payment.
                         receipt_ = std::exchange(rewardToken_, {});
                         PurchaseAnswer(callback, Result::Success);
                         if (UserData::UserLog* log = Data::User::Log()) ++log->watchRv;
                         LogManager::SendEvent(
                             PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Watch, "WATCH", "RV", product)
                                 .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_NETWORK, network)));
                         if (info) SendRevenue(*info);
                       } else {
                         rewardToken_.clear();
                         PurchaseAnswer(callback, Result::Failure);
                         // A failure without ad info sends no event, whereas an earned ad is
                         // logged even then, with an empty network name.
                         if (info)
                           LogManager::SendEvent(
                               PurchaseAdEvent(TableItemKeys::Log_ADVERTISEMENT_Fail, "FAIL", "RV", product)
                                   .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_NETWORK, network)));
                       }
                       if (UILoading* loading = PurchaseLoading()) loading->Hide();
                       // Saving last, after either outcome, takes in both the watchRv count and
                       // whatever the callback changed in the records.
                       PurchaseSave();
                     }});
}

void PurchaseManager::SendRevenue(const platform::AdInfo& info) {
  // Straight to the analytics kit, whatever the event-logging flag.
  const std::string name = LogData::Create(TableItemKeys::Log_ADVERTISEMENT_Watch).LogName();
  // Built from the same key as the WATCH event sent just before, but with other parameters: an ad
  // that earned 0.02 is reported as value 0.02 in USD.
  std::vector<platform::KitParameter> parameters = {
      {"value", info.Revenue}, {"currency", "USD"}, {"adNetwork", info.NetworkName}, {"adFormat", info.AdFormat}};
  Zindle::AnalyticsServiceManager::Instance()->SendEvent(name, parameters);
}

void PurchaseManager::OnInAppPurchase(const std::string& inappKey, Callback callback) {
  receipt_.clear();
  paidProduct_ = nullptr;
  const Zindle::Table::TableInAppData* row = TableAccess::GetTableInAppData(inappKey);
  if (row == nullptr) {
    platform::Debug::LogError("PurchaseManager : no in-app row " + inappKey);
    PurchaseAnswer(callback, Result::Failure);
    return;
  }
  // Used for the analytics events; the purchase itself is requested by inappKey.
  const std::string sku = row->googleID();
  PurchaseIapEvent(TableItemKeys::Log_IAP_Try, "TRY", sku);
  if (UILoading* loading = PurchaseLoading()) loading->Show(0, nullptr);
  // One answer per payment, whatever the store reports after it.
  auto answered = std::make_shared<bool>(false);
  InAppManager::Instance()->OnPurchase(inappKey, [this, sku, callback, answered, life = platform::Owner(lifetime_)](
                                                     PurchaseResult result, platform::Product* product) {
    // The lifetime is tested first because the rest uses this. The exchange lets the first report
    // through and turns later ones away, so a Failed after a Purchase changes nothing. The flag is
    // shared because a copied lambda must see the same one.
    if (!life.alive() || std::exchange(*answered, true)) return;
    if (result == PurchaseResult::Purchase && product != nullptr) {
      // Both members are set before the answer, as the callback may take them at once. The
      // transaction is not completed here: if the run ends before the grant, it is still pending
      // and can go through GrantUnclaimed.
      receipt_ = product->receipt;
      paidProduct_ = product;
      LogManager::SendIAP(*product);
      PurchaseIapEvent(TableItemKeys::Log_IAP_Success, "SUCCESS", sku);
      if (UILoading* loading = PurchaseLoading()) loading->Hide();
      PurchaseAnswer(callback, Result::Success);
    } else {
      // A Purchase that comes without a product lands here too, since there would be no receipt to
      // send.
      PurchaseIapEvent(TableItemKeys::Log_IAP_Fail, "FAIL", sku);
      if (UILoading* loading = PurchaseLoading()) loading->Hide();
      PurchaseAnswer(callback, Result::Failure);
    }
    PurchaseSave();
  });
}

PurchaseManager::Payment PurchaseManager::TakePayment() {
  // Reading empties both members: a second call straight after returns an empty receipt and a null
  // product, so one proof is not sent for two items.
  return Payment{std::exchange(receipt_, {}), std::exchange(paidProduct_, nullptr)};
}

// Leaves the kept proof alone. A caller that wants to be able to repeat calls TakePayment once and
// passes the same Payment each time; the overload below takes the proof itself, so calling that
// again would send an empty receipt.
void PurchaseManager::PurchaseShopItem(const std::string& shopKey, const Payment& payment,
                                       PacketSuccess<PacketParam::RESPurchaseShopItem> success, PacketFailure error) {
  Grant(shopKey, payment.receipt, payment.product, std::move(success), std::move(error));
}

void PurchaseManager::PurchaseShopItem(const std::string& shopKey,
                                       PacketSuccess<PacketParam::RESPurchaseShopItem> success, PacketFailure error) {
  PurchaseShopItem(shopKey, TakePayment(), std::move(success), std::move(error));
}

void PurchaseManager::GrantUnclaimed(platform::Product* product) {
  if (product == nullptr) return;
  // The store may start before the login: the grant waits for the records.
  if (UserData::NetworkMain* login = Data::Network::Main(); login && !login->IsUserData()) {
    // The wait also ends when the network record disappears, so it does not go on for ever; the
    // test afterwards then drops the grant, and the transaction stays unconfirmed. Otherwise the
    // function calls itself again, now with the records there.
    Zindle::Util::WaitFunc([] { return Data::Network::Main() == nullptr || Data::Network::Main()->IsUserData(); },
                           [this, product, life = platform::Owner(lifetime_)] {
                             if (life.alive() && Data::Network::Main() != nullptr) GrantUnclaimed(product);
                           });
    return;
  }
  const auto* rows = TableAccess::GetTableShopDictionary();
  if (rows != nullptr) {
    for (const auto& [key, row] : *rows) {
      // The first matching row wins: if two cash rows sell the same product, the one that comes
      // earlier in the table's iteration is granted.
      if (row.priceType() == PriceType::Cash && row.inappKey() == product->definition.id) {
        // Nobody waits for this outcome, which is why Grant tests success before calling it.
        Grant(key, product->receipt, product, nullptr, nullptr);
        return;
      }
    }
  }
  // Kept pending: a later table may sell it again.
  platform::Debug::LogWarning("PurchaseManager : no shop row sells " + product->definition.id +
                              "; its purchase stays pending");
}

void PurchaseManager::Grant(const std::string& shopKey, const std::string& receipt, platform::Product* product,
                            PacketSuccess<PacketParam::RESPurchaseShopItem> success, PacketFailure error) {
  // FailPurchased counts as done because the backend granted this proof before, for instance when
  // the first reply got lost. Any other result leaves the transaction pending for a later attempt.
  // An ad's payment has no product, so nothing is completed for it.
  auto confirm = [product, life = platform::Owner(lifetime_)](const PacketParam::RESPurchaseShopItem& reply) {
    const PacketResult result = reply.result();
    if (life.alive() && product != nullptr &&
        (result == PacketResult::Success || result == PacketResult::FailPurchased))
      InAppManager::Instance()->ConfirmPendingPurchase(product);
  };
  NetworkManager::GameProxy()->REQ_PurchaseShopItem(
      shopKey,
      PacketSuccess<PacketParam::RESPurchaseShopItem>(
          lifetime_,
          [confirm, success](const PacketParam::RESPurchaseShopItem& reply) {
            // Runs first, so the store transaction is dealt with before the caller's handler acts.
            // That handler is called whatever the result code says and has to read reply.result()
            // itself.
            confirm(reply);
            if (success) success(reply);
          }),
      std::move(error), receipt);
}
