/*
 * Keeps the player's records both as typed fields and in a map by name, and fills them from one
 * save file. Open creates the records, then loads them or falls back to first-start defaults, and
 * the later lifecycle calls walk the map. A container read from a file or from text is a
 * temporary: its values are poured record by record into the records already held.
 */
#include "gamedata/records/UserDatas.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace UserData {

IUserData* UserDatas::operator[](const std::string& name) const {
  auto it = datas.find(name);
  return it == datas.end() ? nullptr : it->second.get();
}

// Makes new objects instead of resetting the old ones, so the closing ToDatas is needed to make
// the map let go of the former records.
void UserDatas::CreateDatas() {
  network = std::make_shared<UserNetwork>();
  main = std::make_shared<UserMain>();
  unit = std::make_shared<UserUnit>();
  attendance = std::make_shared<UserAttendance>();
  booster = std::make_shared<UserBooster>();
  shop = std::make_shared<UserShop>();
  tutorial = std::make_shared<UserTutorial>();
  option = std::make_shared<UserOption>();
  log = std::make_shared<UserLog>();
  ToDatas();
}

// The map shares the objects of the fields. A record stored under one of these names in the map
// alone gives way to the field's record here.
void UserDatas::ToDatas() {
  datas.insert_or_assign(DataName::Network, network);
  datas.insert_or_assign(DataName::Main, main);
  datas.insert_or_assign(DataName::Unit, unit);
  datas.insert_or_assign(DataName::Attendance, attendance);
  datas.insert_or_assign(DataName::Booster, booster);
  datas.insert_or_assign(DataName::Shop, shop);
  datas.insert_or_assign(DataName::Tutorial, tutorial);
  datas.insert_or_assign(DataName::Option, option);
  datas.insert_or_assign(DataName::Log, log);
}

// Load, Save, Delete and SavePath go through here, so they also work before Open: an empty file
// name triggers Init first.
LocalSaveEx& UserDatas::Local() {
  if (local.filename().empty()) local.Init(FILE_NAME, FILE_VERSION, false);
  return local;
}

const std::string& UserDatas::SavePath() { return Local().fullPath(); }

void UserDatas::Open() {
  const bool opened = local.Open(FILE_NAME, FILE_VERSION, false);
  // Must come before Load, which applies values only to records already in the map.
  CreateDatas();
  if (opened) {
    auto loaded = Load();
    if (loaded) {
      lastOpen_ = OpenResult::Loaded;
      return;
    }
    // Never overwritten by the defaults saved next: the player's records may
    // still be read back from it by hand.
    local.SetAside(loaded.message());
    CreateDatas();
    lastOpen_ = OpenResult::SetAside;
  } else {
    lastOpen_ = OpenResult::Created;
  }
  // Skipped after a successful load, since it would turn loaded options and the day count back to
  // first-start values.
  Initialize();
}

platform::Result<void> UserDatas::Load() {
  auto stored = Local().Load<UserDatas>();
  if (!stored) return stored.error();
  SetData(*stored);
  return platform::Ok();
}

bool UserDatas::Save() {
  if (isLockSaveData) return false;
  auto written = Local().Save(*this);
  if (!written) {
    platform::Debug::LogError(std::string("[UserDatas] the save was not written: ") + written.message());
    return false;
  }
  return true;
}

void UserDatas::Delete() { Local().DeleteData(); }

void UserDatas::Initialize() {
  for (auto& [name, record] : datas)
    if (record) record->Initialize();
}

void UserDatas::OnStart() {
  for (auto& [name, record] : datas)
    if (record) record->OnStart();
}

void UserDatas::OnEmpty() {
  for (auto& [name, record] : datas)
    if (record) record->OnEmpty();
}

void UserDatas::OnNewDay() {
  for (auto& [name, record] : datas) {
    if (auto* daily = dynamic_cast<IDailyData*>(record.get())) daily->OnNewDay();
  }
}

void UserDatas::ForEachData(const std::function<void(IUserData&)>& action) {
  for (auto& [name, record] : datas) action(*record);
}

void UserDatas::ForEachData(const std::function<void(const std::string&, IUserData&)>& action) {
  for (auto& [name, record] : datas) action(name, *record);
}

void UserDatas::Import(const std::map<std::string, IUserData*>& records) {
  for (auto& [name, record] : datas) {
    auto it = records.find(name);
    // A missing name becomes null, which an Import ignores; SetData below skips it instead,
    // because null there would bring first-start defaults.
    record->Import(it == records.end() ? nullptr : it->second);
  }
}

void UserDatas::SetData(const std::map<std::string, IUserData*>& records) {
  for (auto& [name, record] : datas) {
    auto it = records.find(name);
    if (it != records.end()) record->SetData(it->second);
  }
}

void UserDatas::SetDataJson(const std::map<std::string, std::string>& jsons) {
  for (auto& [name, record] : datas) {
    auto it = jsons.find(name);
    if (it != jsons.end()) record->SetDataJson(it->second);
  }
}

void UserDatas::Import(UserDatas& other) {
  other.ToDatas();
  for (auto& [name, record] : datas) record->Import(other[name]);
}

void UserDatas::SetData(UserDatas& other) {
  // The map is not part of the JSON, so a container just read has only its fields; without this
  // call each lookup would give null and reset the record to defaults.
  other.ToDatas();
  for (auto& [name, record] : datas) record->SetData(other[name]);
}

void UserDatas::Print() {
  for (auto& [name, record] : datas)
    if (record) record->Print();
}

std::string UserDatas::ToJson() const { return platform::ToJson(*this); }

platform::Result<void> UserDatas::FromJson(std::string_view text) {
  auto parsed = platform::FromJson<UserDatas>(text);
  if (!parsed) return parsed.error();
  SetData(*parsed);
  return platform::Ok();
}

}  // namespace UserData
