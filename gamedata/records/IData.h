#pragma once
// IData: base of the keyed entries inside records (unit levels, attendance
// days, shop and tutorial entries, per-race unit records): `key` is a
// design-table row key.
#include <string>
#include <utility>

#include "platform/core/Class.h"

namespace UserData {

class IData {
 public:
  virtual ~IData() = default;

  std::string key;

 protected:
  IData() = default;
  explicit IData(std::string entryKey) : key(std::move(entryKey)) {}
};
ZCLASS(IData, FIELDS(key))

}  // namespace UserData
