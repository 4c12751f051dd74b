#pragma once
// UserShop: the saved record "Shop": one entry per gold-shop item of the shop
// table with the time it was last bought. An item can be bought again once its
// row's purchase cool-down has passed since that time.
// BaseShopMenuData<T> is the generic list of a shop menu; ShopMenuData is the
// gold menu's.
#include <functional>
#include <string>
#include <vector>

#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/records/IData.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "platform/core/TimeSpan.h"
#include "tables/TableShop.h"

namespace UserData {

class ShopData : public IData {
 public:
  ShopData() = default;
  explicit ShopData(std::string shopKey) : IData(std::move(shopKey)) {}

  Zindle::SerializeDateTime purchaseTime;  // set to the game clock when a purchase starts

  const Zindle::Table::TableShopData* TableData() const;
  virtual bool CanPurchase() const { return GetRemainTime() < platform::TimeSpan::Zero(); }
  // The last purchase plus the row's cool-down, minus the game clock's now:
  // negative once the item can be bought again.
  virtual platform::TimeSpan GetRemainTime() const;
};
ZCLASS(ShopData, UserData::IData, FIELDS(purchaseTime))

template <class T>
class BaseShopMenuData {
 public:
  virtual ~BaseShopMenuData() = default;

  std::vector<T> datas;

  // Appends an entry made by `factory` under `key` when none has that key.
  void AddShopData(const std::string& key, const std::function<T()>& factory) {
    if (!factory) return;
    for (const T& entry : datas) {
      if (entry.key == key) return;
    }
    T& added = datas.emplace_back(factory());
    added.key = key;
  }
  // The first entry that can be bought; null when none can.
  virtual T* GetPurchaseData() {
    for (T& entry : datas) {
      if (entry.CanPurchase()) return &entry;
    }
    return nullptr;
  }
  virtual bool CanPurchase() const {
    for (const T& entry : datas) {
      if (entry.CanPurchase()) return true;
    }
    return false;
  }
  virtual bool IsPurchased() const { return !CanPurchase(); }
};

class ShopMenuData : public BaseShopMenuData<ShopData> {
 public:
  std::vector<ShopData>& ReflashShopDataList() { return datas; }
};
ZCLASS(ShopMenuData, FIELDS(datas))

class UserShop : public UserDataRecord<UserShop> {
 public:
  ShopMenuData goldData;

  void Initialize() override {}
  // An entry for every Gold row of the shop table, in table order.
  void OnStart() override;
  void OnEmpty() override {}
  // Takes another UserShop's gold menu.
  void Import(IUserData* data) override;
};
ZCLASS(UserShop, UserData::UserDataBase, FIELDS(goldData))

}  // namespace UserData
