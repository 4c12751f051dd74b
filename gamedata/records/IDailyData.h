#pragma once
// IDailyData: a record that takes part in the daily reset.
namespace UserData {

class IDailyData {
 public:
  virtual ~IDailyData() = default;
  virtual void OnNewDay() = 0;
};

}  // namespace UserData
