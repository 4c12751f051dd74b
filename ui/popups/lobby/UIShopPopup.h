#pragma once
// The shop popup: the gold shop menu's cards. After a card's payment the pack
// is granted by the backend with the payment's proof, and the rewards fly
// from the card to the lobby's gold counter. A failed grant is repeated with
// the same proof, at most three times a second apart ("FailPurchased" means
// it was granted already: the backend's balances are taken); after the last
// the overlay hides and a toast says the pack comes later (a store purchase
// stays pending and is granted at a later start). While the popup is open
// the lobby's currency bar is drawn above it.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/records/UserShop.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "ui/widgets/UIShopFrame.h"

class UIShopPopupParam : public Zindle::UIBasePopupParam<UIShopPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIShopPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIShopPopupModel : public Zindle::UIBasePopupModel {};

class UIShopPopupView : public Zindle::UIBasePopupView<UIShopPopupModel> {
 public:
  static constexpr const char* kPurchaseEvent = "OnShopGoldPurchase";

  platform::Ref<UIShopFrame<>> shopGoldFrame;

  void OnEnter(const std::shared_ptr<UIShopPopupModel>& model) override;
  void OnRefresh() override;
  // The frame's card of the row key, or null.
  UIBaseShopElement* GetShopGoldElement(const std::string& key) const;
};
ZCLASS(UIShopPopupView, Zindle::UIBasePopupView<>, FIELDS(shopGoldFrame))

class UIShopPopupState : public Zindle::UIBasePopupState<UIShopPopupModel, UIShopPopupView> {
 public:
  static constexpr int kGrantTries = 4;  // the first and three repeats
  static constexpr float kRepeatSeconds = 1.0f;

  static void Register();

  void OnEnterModel() override;
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  // Grants the paid entry with the payment's proof (taken here).
  void PurchaseShopItem(UserData::ShopData& shopData);
};
