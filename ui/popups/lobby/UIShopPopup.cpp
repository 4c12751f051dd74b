/*
 * Shows the gold cards and turns a card's purchase event into a grant request that is repeated on
 * failure. The view feeds the user's gold data to the frame and names the event its cards raise;
 * the state catches that event, logs it and starts a ShopGrant. The grant owns the payment proof
 * and lives through its own callbacks, not through the popup, so it can finish after the popup has
 * closed. Success and final failure both end by hiding the shared loading overlay.
 */
#include "ui/popups/lobby/UIShopPopup.h"

#include <vector>

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/lobby/LobbyRewardFly.h"

namespace {

using Zindle::Table::TableItemKeys;

// Sent with kShopCurrencyAbove on entry and with 0 on exit; the two sends have to stay paired, or
// the raised order outlives the popup.
constexpr const char* kShopCurrencyOrder = "SetCurrencyCanvasOrder";
constexpr int kShopCurrencyAbove = 11000;

UILoading* ShopLoading() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Loading.get() : nullptr;
}

// Hides the overlay only while it is displayed, so a call with no overlay or a hidden one does
// nothing.
void ShopHideLoading() {
  if (UILoading* loading = ShopLoading(); loading && loading->IsDisplay()) loading->Hide();
}

// One grant with its proof; repeats itself after an error while tries are left.
struct ShopGrant : std::enable_shared_from_this<ShopGrant> {
  std::string key;
  PurchaseManager::Payment payment;
  platform::Vector3 start;
  platform::Ref<UIShopPopupView> view;
  // Counts the sends still allowed, the first one included: it goes 4, 3, 2, 1, 0, and a failure
  // that finds 0 is final.
  int triesLeft = UIShopPopupState::kGrantTries;

  void Send() {
    // The purchase time is stamped before the request goes out and again on each repeat, on each
    // gold entry with this key.
    if (UserData::UserShop* shop = Data::User::Shop())
      for (auto& entry : shop->goldData.datas)
        if (entry.key == key) entry.purchaseTime = Zindle::SerializeDateTime(UtilTime::Now());
    if (UILoading* loading = ShopLoading()) loading->Show(0, nullptr);
    // Counted down before the request, so Failed() already sees the number of tries left after
    // this one.
    --triesLeft;
    // The callbacks hold this shared pointer, which keeps the grant alive until the reply; the
    // object must therefore be made with make_shared, as PurchaseShopItem does.
    auto self = shared_from_this();
    PurchaseManager::Instance()->PurchaseShopItem(
        key, payment,
        [self](const PacketParam::RESPurchaseShopItem& reply) {
          // FailPurchased takes the success path, because a repeat can follow a grant whose reply
          // was lost; any other result counts as a failed try.
          const PacketResult result = reply.result();
          if (result == PacketResult::Success || result == PacketResult::FailPurchased)
            self->Granted(reply);
          else
            self->Failed();
        },
        [self](const platform::BackendError&) { self->Failed(); });
  }

  void Granted(const PacketParam::RESPurchaseShopItem& reply) {
    for (const RewardData& reward : reply.rewards) LobbyRewardFly::FlyToGold(reward.type, start, reward.amount);
    // Without rewards nothing flies to the counter, so the goods are told to refresh directly.
    if (reply.rewards.empty()) Zindle::UIStateManager::Send("OnRefreshGoods");
    if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
    // The popup may have closed while the request ran, so the view is looked up again here.
    if (UIShopPopupView* v = view.get()) v->OnRefresh();
    ShopHideLoading();
  }

  void Failed() {
    ShopHideLoading();
    if (triesLeft <= 0) {
      Zindle::UIStateManager::Send(
          "OnToast", ToastParam::Create(LocalizeManager::Localize(TableItemKeys::LOC_Toast_ShopGrantLater)));
      return;
    }
    // The delayed call holds the grant too; the overlay stays hidden during the wait and Send()
    // shows it again.
    auto self = shared_from_this();
    Zindle::Util::WaitSecond([self] { self->Send(); }, UIShopPopupState::kRepeatSeconds);
  }
};

}  // namespace

void UIShopPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIShopPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIShopPopupView::OnEnter(const std::shared_ptr<UIShopPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UIShopPopupView::OnRefresh() {
  UIShopFrame<>* frame = shopGoldFrame.get();
  UserData::UserShop* shop = Data::User::Shop();
  if (frame == nullptr || shop == nullptr) return;
  // The any carries a pointer to the user's own gold data, not a copy, so the frame has to unpack
  // exactly that pointer type.
  frame->OnEnter(std::any(&shop->goldData));
  frame->SetEvent(kPurchaseEvent);
}

UIBaseShopElement* UIShopPopupView::GetShopGoldElement(const std::string& key) const {
  const UIShopFrame<>* frame = shopGoldFrame.get();
  if (frame == nullptr) return nullptr;
  // Cards without data are skipped, and the first card whose row key matches is returned.
  for (const auto& ref : frame->shopElements)
    if (UIBaseShopElement* card = ref.get(); card && card->shopData && card->shopData->key == key) return card;
  return nullptr;
}

void UIShopPopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.Shop",
                                            Zindle::StateType::Of<UIShopPopupState>());
}

void UIShopPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIShopPopupParam>());
}

void UIShopPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  Zindle::UIStateManager::Send(kShopCurrencyOrder, kShopCurrencyAbove);
}

void UIShopPopupState::OnExit() {
  UIBasePopupState::OnExit();
  Zindle::UIStateManager::Send(kShopCurrencyOrder, 0);
}

void UIShopPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  // Other messages end here, after the base has handled them.
  if (msg.Msg != UIShopPopupView::kPurchaseEvent) return;
  UserData::ShopData* entry = nullptr;
  // The payload must be a ShopData pointer; a different type or null is ignored, with nothing
  // logged or granted.
  if (!Zindle::TryCast(msg.InParams, entry) || entry == nullptr) return;
  const Zindle::Table::TableShopData* row = entry->TableData();
  const UserData::UserMain* main = Data::User::Main();
  // Logged before the grant is requested, once per purchase event and not per repeat; a missing
  // row or user record is logged as 0.
  LogManager::SendEvent(
      LogData::Create(TableItemKeys::Log_MONEY_Gold_Earn)
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_TYPE, "GOLD"))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_CAT, "GET"))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RSN, "SHOP"))
          .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_CHANGE, row ? row->amount() : 0.0f))
          .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_BALANCE, main ? main->gold : 0)));
  PurchaseShopItem(*entry);
}

void UIShopPopupState::PurchaseShopItem(UserData::ShopData& shopData) {
  auto grant = std::make_shared<ShopGrant>();
  grant->key = shopData.key;
  // The payment is taken once and kept in the grant, so each repeat sends the same proof.
  grant->payment = PurchaseManager::Instance()->TakePayment();
  UIShopPopupView* view = View.get();
  grant->view = view;
  if (view != nullptr) {
    // The popup's own position is the fallback start of the flying rewards, replaced by the card's
    // position when the card is found.
    grant->start = view->transform()->position();
    if (UIBaseShopElement* card = view->GetShopGoldElement(shopData.key)) grant->start = card->transform()->position();
  }
  grant->Send();
}
