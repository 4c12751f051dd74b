/*
 * Turns a price type and amount into label text and a coin icon, writing numbers through
 * InvariantNumber so that the device's locale plays no part.
 */
#include "ui/widgets/UIPrice.h"

#include <array>
#include <charconv>

#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/resources/ResourceManager.h"
#include "platform/core/GameObject.h"

using Zindle::Table::PriceType;

std::string UIPrice::InvariantNumber(float value) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // A failed conversion leaves no usable end pointer, so a fixed text is returned instead.
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

void UIPrice::SetPrice(PriceType type, float price, const std::string& inappKey) {
  priceType = type;
  platform::Image* coin = imageCoin.get();
  // The coin is switched on before the cases because a label reused after a Free or Cash offer
  // would otherwise keep it hidden.
  if (coin) coin->gameObject()->SetActive(true);
  std::string text;
  switch (type) {
    case PriceType::Free:
      if (coin) coin->gameObject()->SetActive(false);
      text = "FREE";
      break;
    case PriceType::Ads:
      if (coin) coin->SetSprite(ResourceManager::GetSprite(type));
      text = "FREE";
      break;
    case PriceType::Cash:
      if (coin) coin->gameObject()->SetActive(false);
      text = InAppManager::Instance()->GetProductLocalizedPriceName(inappKey);
      // An empty store text falls back to the table price, so 0.99 gives "$ 0.99".
      if (text.empty()) text = "$ " + InvariantNumber(price);
      break;
    default:
      if (coin) coin->SetSprite(ResourceManager::GetSprite(type));
      text = InvariantNumber(price);
      break;
  }
  if (platform::Text* label = textPrice.get()) label->SetText(text);
}
