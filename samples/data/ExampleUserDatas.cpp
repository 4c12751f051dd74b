/*
 * Keeps a map from names to pointers over the record members, so one loop serves each lifecycle
 * call while typed code uses the members directly. Open builds the records, then either imports
 * those of the file or gives them their starting values. Load and FromJson parse into a temporary
 * container, whose map is filled just before the import looks records up by name. The map holds
 * addresses inside the object itself, so copying or moving a container has to redirect them.
 */
#include "samples/data/ExampleUserDatas.h"

#include <utility>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace Zindle::UserData {

namespace {

constexpr const char* kUserDatasLog = "[ExampleUserDatas] ";

}  // namespace

// The copied map still holds addresses inside other, so RepointFrom runs in the body, once the
// records here exist.
ExampleUserDatas::ExampleUserDatas(const ExampleUserDatas& other)
    : datas(other.datas),
      system(other.system),
      user(other.user),
      attendances(other.attendances),
      battlepass(other.battlepass),
      option(other.option),
      local(other.local) {
  RepointFrom(other);
}

// A moved-from optional still counts as holding a value, so RepointFrom can take the address of
// the old battle pass after the move and match it.
ExampleUserDatas::ExampleUserDatas(ExampleUserDatas&& other) noexcept
    : datas(std::move(other.datas)),
      system(std::move(other.system)),
      user(std::move(other.user)),
      attendances(std::move(other.attendances)),
      battlepass(std::move(other.battlepass)),
      option(std::move(other.option)),
      local(std::move(other.local)) {
  RepointFrom(other);
}

ExampleUserDatas& ExampleUserDatas::operator=(const ExampleUserDatas& other) {
  if (this != &other) {
    datas = other.datas;
    system = other.system;
    user = other.user;
    attendances = other.attendances;
    battlepass = other.battlepass;
    option = other.option;
    local = other.local;
    RepointFrom(other);
  }
  return *this;
}

ExampleUserDatas& ExampleUserDatas::operator=(ExampleUserDatas&& other) noexcept {
  if (this != &other) {
    datas = std::move(other.datas);
    system = std::move(other.system);
    user = std::move(other.user);
    attendances = std::move(other.attendances);
    battlepass = std::move(other.battlepass);
    option = std::move(other.option);
    local = std::move(other.local);
    RepointFrom(other);
  }
  return *this;
}

// Matches by address, not by name: an entry set through SetData to a record outside from is left
// as it is. For example, an entry holding &from.user becomes &user, whatever its key.
void ExampleUserDatas::RepointFrom(const ExampleUserDatas& from) {
  const std::pair<const IUserData*, IUserData*> own[] = {
      {&from.system, &system},
      {&from.user, &user},
      {&from.attendances, &attendances},
      {from.battlepass ? &*from.battlepass : nullptr, battlepass ? &*battlepass : nullptr},
      {&from.option, &option}};
  for (auto& [key, record] : datas) {
    for (const auto& [theirs, ours] : own) {
      if (record != nullptr && record == theirs) record = ours;
    }
  }
}

// CreateDatas comes first because an import walks the entries already in this map; with an empty
// map it would import nothing. InitDatas runs if either the opening or the reading fails.
void ExampleUserDatas::Open() {
  CreateDatas();
  if (local.Open(FILE_NAME, FILE_VERSION, true) && Load()) return;
  InitDatas();
}

bool ExampleUserDatas::Load() {
  platform::Result<ExampleUserDatas> loaded = local.Load<ExampleUserDatas>();
  if (!loaded) {
    platform::Debug::LogError(std::string(kUserDatasLog) + "the save file cannot be read: " + loaded.message());
    return false;
  }
  // Picks the container overload, which fills the map of the temporary first; parsing alone leaves
  // that map empty.
  Import(*loaded);
  return true;
}

platform::Result<void> ExampleUserDatas::Save() { return local.Save(*this); }

void ExampleUserDatas::CreateDatas() {
  system = ExampleUserSystem();
  user = ExampleUser();
  attendances = ExampleUserAttendance();
  battlepass.emplace();
  option = ExampleUserOption();
  // Registered last, since the battle pass has an address only after emplace.
  ToDatas();
}

// Can be repeated: it puts the five names back on the members, replacing other pointers under
// those names, and leaves further names alone. A missing battle pass is registered as null.
void ExampleUserDatas::ToDatas() {
  SetData("system", &system);
  SetData("user", &user);
  SetData("attendances", &attendances);
  SetData("battlepass", battlepass ? &*battlepass : nullptr);
  SetData("option", &option);
}

// The map does not own its records: a replaced pointer is dropped without being deleted.
IUserData* ExampleUserDatas::SetData(const std::string& key, IUserData* data) {
  datas.insert_or_assign(key, data);
  return data;
}

void ExampleUserDatas::InitDatas() {
  for (auto& [key, record] : datas) {
    if (record != nullptr) record->InitData();
  }
}

void ExampleUserDatas::OnStart() {
  for (auto& [key, record] : datas) {
    if (record != nullptr) record->OnStart();
  }
}

void ExampleUserDatas::SetEmptyDatas() {
  for (auto& [key, record] : datas) {
    if (record != nullptr) record->SetEmptyData();
  }
}

void ExampleUserDatas::OnNewDay() {
  for (auto& [key, record] : datas) {
    // The cast gives null both for a null entry and for a record without a daily step, so one test
    // covers the two.
    if (auto* daily = dynamic_cast<IDailyData*>(record)) daily->OnNewDay();
  }
}

// The names in this map decide: a name found only in other is ignored, and one missing there
// passes null to the record here.
void ExampleUserDatas::Copy(const platform::OrderedMap<std::string, IUserData*>& other) {
  for (auto& [key, record] : datas) {
    auto it = other.find(key);
    if (record != nullptr) record->Copy(it == other.end() ? nullptr : it->second);
  }
}

void ExampleUserDatas::Import(const platform::OrderedMap<std::string, IUserData*>& other) {
  for (auto& [key, record] : datas) {
    auto it = other.find(key);
    if (record != nullptr) record->Import(it == other.end() ? nullptr : it->second);
  }
}

void ExampleUserDatas::Copy(ExampleUserDatas& other) {
  // Refreshes the pointers of other before they are read, which is why other is not const.
  other.ToDatas();
  Copy(other.datas);
}

void ExampleUserDatas::Import(ExampleUserDatas& other) {
  other.ToDatas();
  Import(other.datas);
}

void ExampleUserDatas::Print() {
  for (auto& [key, record] : datas) {
    if (record != nullptr) record->Print();
  }
}

std::string ExampleUserDatas::ToJson() const { return platform::ToJson(*this); }

bool ExampleUserDatas::FromJson(std::string_view json) {
  if (json.empty()) {
    platform::Debug::LogError(std::string(kUserDatasLog) + "no records to import: the JSON is empty");
    return false;
  }
  platform::Result<ExampleUserDatas> read = platform::FromJson<ExampleUserDatas>(json);
  if (!read) {
    platform::Debug::LogError(std::string(kUserDatasLog) + "the records cannot be imported: " + read.message());
    return false;
  }
  Import(*read);
  return true;
}

}  // namespace Zindle::UserData
