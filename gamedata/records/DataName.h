#pragma once
// DataName: the names of the nine saved records: the keys of the container,
// of the save file's objects and of the backend's stored objects.
namespace UserData {

struct DataName {
  static constexpr const char* Network = "Network";
  static constexpr const char* Main = "Main";
  static constexpr const char* Unit = "Unit";
  static constexpr const char* Attendance = "Attendance";
  static constexpr const char* Booster = "Booster";
  static constexpr const char* Shop = "Shop";
  static constexpr const char* Tutorial = "Tutorial";
  static constexpr const char* Option = "Option";
  static constexpr const char* Log = "Log";
};

}  // namespace UserData
