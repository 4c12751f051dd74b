/*
 * Binds a shop entry to its card: the base stores the entry and shows its price, the card adds
 * icon and count, and a click runs whatever callback was set.
 */
#include "ui/widgets/UIShopElement.h"

#include <string>

#include "gamedata/resources/ResourceManager.h"
#include "tables/TableShop.h"

void UIBaseShopElement::OnEnter(UserData::ShopData* data) {
  // The entry is stored even when it is null or has no table row; the price label then keeps its
  // earlier content.
  shopData = data;
  const Zindle::Table::TableShopData* row = data ? data->TableData() : nullptr;
  if (row) SetPrice(row->priceType(), row->price(), row->inappKey());
}

void UIBaseShopElement::SetPrice(Zindle::Table::PriceType type, float amount, const std::string& inappKey) {
  if (UIPrice* label = price.get()) label->SetPrice(type, amount, inappKey);
}

void UIBaseShopElement::OnFrameClick() {
  if (callbackEvent) callbackEvent();
}

void UIShopElementCard::Initialize() {
  if (platform::Text* text = textCount.get()) text->SetText("");
}

void UIShopElementCard::OnEnter(UserData::ShopData* data) {
  UIBaseShopElement::OnEnter(data);
  const Zindle::Table::TableShopData* row = data ? data->TableData() : nullptr;
  if (!row) return;
  if (platform::Image* icon = imageIcon.get()) icon->SetSprite(ResourceManager::GetSprite(row->iconName()));
  // Only the first amount is shown, and the cast drops its fraction, so 2.5 reads "2"; an empty
  // list reads "0".
  const float amount = row->amountList().empty() ? 0.0f : row->amountList().front();
  if (platform::Text* text = textCount.get()) text->SetText(std::to_string(static_cast<int>(amount)));
}
