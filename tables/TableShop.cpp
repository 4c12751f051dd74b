#include "tables/TableShop.h"

#include "framework/utilities/Util.h"

namespace Zindle::Table {

const std::string& TableShopData::rewardKey() const {
  static const std::string none;  // a constant, shared by every world
  return Util::IsNullOrEmpty(rewardKeyList()) ? none : rewardKeyList().front();
}

float TableShopData::amount() const { return Util::IsNullOrEmpty(amountList()) ? 0.0f : amountList().front(); }

}  // namespace Zindle::Table
