#pragma once
// A shop menu's frame: fills its cards with the menu's entries, index by
// index (cards past the entries keep what they showed), and pays for a card
// when it is clicked; the UI event `eventName` (with the entry) is sent only
// once the payment succeeded.
#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/records/UserShop.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "ui/widgets/UIShopElement.h"

class UIBaseShopFrame : public Zindle::ZindleBehaviour {
 public:
  std::vector<platform::Ref<UIBaseShopElement>> shopElements;
  std::string eventName;

  // False, showing nothing new, when `shopMenuData` is not the frame's menu type.
  virtual bool OnEnter(const std::any& shopMenuData) = 0;
  void OnExit();
  virtual void OnRefresh() = 0;
  void SetEvent(std::string name) { eventName = std::move(name); }

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  // Initialises and enters the card with the entry, makes its click the
  // purchase and logs an ad offer's impression; nothing for an entry
  // without a table row.
  void RefreshCard(UIShopElementCard& card, UserData::ShopData& entry);
  void Purchase(UserData::ShopData* entry);
};
ZCLASS(UIBaseShopFrame, Zindle::ZindleBehaviour, FIELDS(shopElements, eventName))

template <class TMenu = UserData::ShopMenuData, class TData = UserData::ShopData>
class UIShopFrame : public UIBaseShopFrame {
  static_assert(std::is_base_of_v<UserData::ShopData, TData>, "the frame's entries are shop entries");

 public:
  TMenu* shopMenuData = nullptr;               // not owned
  std::vector<TData>* shopDatsList = nullptr;  // the menu's entries

  // Takes a TMenu* only.
  bool OnEnter(const std::any& menu) override {
    TMenu* const* taken = std::any_cast<TMenu*>(&menu);
    if (taken == nullptr || *taken == nullptr) return false;
    shopMenuData = *taken;
    shopDatsList = &shopMenuData->datas;
    OnRefresh();
    return true;
  }

  void OnRefresh() override {
    if (shopDatsList == nullptr || shopDatsList->empty()) return;
    for (size_t i = 0; i < shopDatsList->size() && i < shopElements.size(); ++i)
      if (auto* card = dynamic_cast<UIShopElementCard*>(shopElements[i].get())) RefreshCard(*card, (*shopDatsList)[i]);
  }
};
ZCLASS_NAMED(UIShopFrame<>, "UIShopFrame", UIBaseShopFrame)
