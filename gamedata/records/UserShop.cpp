/*
 * Fills the gold menu from the shop table and computes each item's cool-down; OnStart adds to the
 * entries Import brought, so it belongs after it.
 */
#include "gamedata/records/UserShop.h"

#include "gamedata/settings/UtilTime.h"
#include "tables/TableAccess.h"

namespace UserData {

const Zindle::Table::TableShopData* ShopData::TableData() const {
  return Zindle::Table::TableAccess::GetTableShopData(key);
}

platform::TimeSpan ShopData::GetRemainTime() const {
  const Zindle::Table::TableShopData* row = TableData();
  const int coolSeconds = row ? row->purchaseCoolSecond() : 0;
  // Bought at 12:00 with a 3600-second cool-down, 50 minutes remain at 12:10; without a table row
  // the cool-down is 0.
  return purchaseTime + platform::TimeSpan(0, 0, coolSeconds) - UtilTime::Now();
}

void UserShop::OnStart() {
  const Zindle::Table::TableShop::Rows* rows = Zindle::Table::TableAccess::TableShopDictionary();
  if (!rows) return;
  for (const auto& [shopKey, row] : *rows) {
    if (row.shopType() != Zindle::Table::ShopType::Gold) continue;
    // An entry already present keeps its purchase time.
    goldData.AddShopData(shopKey, [&shopKey] { return ShopData(shopKey); });
  }
}

void UserShop::Import(IUserData* data) {
  auto* other = dynamic_cast<UserShop*>(data);
  if (!other) return;
  goldData = other->goldData;
}

}  // namespace UserData
