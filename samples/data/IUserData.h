#pragma once
// The sample records' lifecycle (IUserData) and the daily step of the records
// that change with a new day (IDailyData). Copy and Import take the matching
// record of another container, or null when it has none.
namespace Zindle::UserData {

class IUserData {
 public:
  virtual ~IUserData() = default;
  virtual void InitData() = 0;
  virtual void OnStart() = 0;
  virtual void SetEmptyData() = 0;
  virtual void Copy(const IUserData* other) = 0;
  virtual void Import(const IUserData* other) = 0;
  virtual void Print() = 0;
};

class IDailyData {
 public:
  virtual ~IDailyData() = default;
  virtual void OnNewDay() = 0;
};

}  // namespace Zindle::UserData
