#pragma once
// IUserData: the contract of a saved player record: first-start defaults
// (Initialize), completion from the design tables (OnStart), nothing to
// import (OnEmpty), taking over another record's values (Import), and the
// record-or-defaults and JSON forms built on them. A null record is none.
#include <string_view>

namespace UserData {

class IUserData {
 public:
  virtual ~IUserData() = default;
  virtual void Initialize() = 0;
  virtual void OnStart() = 0;
  virtual void OnEmpty() = 0;
  virtual void Import(IUserData* data) = 0;
  virtual void SetData(IUserData* data) = 0;
  virtual void SetDataJson(std::string_view json) = 0;
  virtual void Print() = 0;
};

}  // namespace UserData
