#pragma once
// Shop cards: an entry of a shop menu with its price label; a click runs the
// action the frame gave the card (the purchase). UIShopElementCard adds the
// row's icon and amount.
#include <functional>

#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/records/UserShop.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/TableEnums.h"
#include "ui/widgets/UIPrice.h"

class UIBaseShopElement : public Zindle::ZindleBehaviour {
 public:
  UserData::ShopData* shopData = nullptr;  // the menu's entry; not owned
  platform::Ref<UIPrice> price;
  std::function<void()> callbackEvent;

  virtual void Initialize() {}
  // Keeps the entry and shows its row's price.
  virtual void OnEnter(UserData::ShopData* data);
  void SetPrice(Zindle::Table::PriceType type, float amount, const std::string& inappKey);
  virtual void OnExit() {}
  void SetEvent(std::function<void()> callback) { callbackEvent = std::move(callback); }
  void OnFrameClick();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIBaseShopElement, Zindle::ZindleBehaviour, FIELDS(price), METHODS(OnFrameClick))

class UIShopElementCard : public UIBaseShopElement {
 public:
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::Text> textCount;

  void Initialize() override;
  void OnEnter(UserData::ShopData* data) override;
};
ZCLASS(UIShopElementCard, UIBaseShopElement, FIELDS(imageIcon, textCount))
