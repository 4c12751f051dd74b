#pragma once
// A shop card's price label: "FREE" for free and ad offers, the store's own
// price text for cash offers ("$ " and the table price while the store has
// none), else the amount beside the currency's icon. Numbers are written
// the same whatever the device's locale.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/TableEnums.h"

class UIPrice : public Zindle::ZindleBehaviour {
 public:
  Zindle::Table::PriceType priceType = Zindle::Table::PriceType::Free;
  platform::Ref<platform::Text> textPrice;
  platform::Ref<platform::Image> imageCoin;

  void SetPrice(Zindle::Table::PriceType type, float price, const std::string& inappKey);

  // The shortest text that reads back as `value` ("100", "0.99").
  static std::string InvariantNumber(float value);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPrice, Zindle::ZindleBehaviour, FIELDS(priceType, textPrice, imageCoin))
