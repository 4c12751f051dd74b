#pragma once
// UserDatas: the nine saved player records, one field each and by record name
// in `datas` (in the order of DataName), with one lifecycle: created, then
// loaded from the save file or given first-start defaults, completed from the
// tables, advanced at each new day. The whole container is written at once to
// the local save file "UserDatas" (version "20210901_0003", pretty JSON of the
// fields below in their order); nothing saves by itself, and while the save
// lock is held (a tutorial) every Save is skipped. Records also come back as
// whole containers, as maps of records and as the backend's stored objects
// (one JSON text per record name). A save body of the right version that does
// not read is kept aside as "UserDatas.damaged" and the records start from
// defaults. The records are shared: a handler may hold one past a replacement.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gamedata/records/DataName.h"
#include "gamedata/records/IUserData.h"
#include "gamedata/records/LocalSaveEx.h"
#include "gamedata/records/SharedRecordJson.h"
#include "gamedata/records/UserAttendance.h"
#include "gamedata/records/UserBooster.h"
#include "gamedata/records/UserLog.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/records/UserOption.h"
#include "gamedata/records/UserShop.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/records/UserUnit.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Result.h"

namespace UserData {

class UserDatas {
 public:
  // How the last Open found the save file.
  enum class OpenResult { None, Created, Loaded, SetAside };

  platform::OrderedMap<std::string, std::shared_ptr<IUserData>> datas;  // not saved
  static constexpr const char* USERDATA_VERSION = "20200101-0001";      // unused
  std::shared_ptr<UserNetwork> network;
  std::shared_ptr<UserMain> main;
  std::shared_ptr<UserUnit> unit;
  std::shared_ptr<UserAttendance> attendance;
  std::shared_ptr<UserBooster> booster;
  std::shared_ptr<UserShop> shop;
  std::shared_ptr<UserTutorial> tutorial;
  std::shared_ptr<UserOption> option;
  std::shared_ptr<UserLog> log;
  LocalSaveEx local;  // not saved
  static constexpr const char* FILE_NAME = "UserDatas";
  static constexpr const char* FILE_VERSION = "20210901_0003";
  bool isLockSaveData = false;  // saved, but never true in a written file

  UserDatas() = default;
  UserDatas(const UserDatas&) = delete;
  UserDatas& operator=(const UserDatas&) = delete;
  UserDatas(UserDatas&&) = default;
  UserDatas& operator=(UserDatas&&) = default;
  virtual ~UserDatas() = default;

  // The record under the name; null for a name not in the map.
  IUserData* operator[](const std::string& name) const;
  // The record under the name when it is a T; null otherwise.
  template <class T>
  T* GetData(const std::string& name) const {
    auto it = datas.find(name);
    return it == datas.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  // Stores the record under the name, replacing any earlier one.
  template <class T>
  std::shared_ptr<T> SetData(const std::string& name, std::shared_ptr<T> record) {
    datas.insert_or_assign(name, record);
    return record;
  }

  // The nine records with their constructor values only, then ToDatas.
  void CreateDatas();
  // The nine fields into the map under their names, in order.
  void ToDatas();

  // Opens the save file: loads it, or gives every record its first-start
  // defaults (no file, another version, a body that does not read).
  void Open();
  // Reads the container from the save file and applies it with SetData.
  platform::Result<void> Load();
  // Writes the whole container; false when skipped under the save lock or
  // when the file could not be written (an error line says why).
  bool Save();
  void Delete();
  OpenResult LastOpen() const { return lastOpen_; }
  const std::string& SavePath();

  virtual void Initialize();
  virtual void OnStart();
  virtual void OnEmpty();
  // Every record taking part in the daily reset, in map order.
  virtual void OnNewDay();
  void ForEachData(const std::function<void(IUserData&)>& action);
  void ForEachData(const std::function<void(const std::string&, IUserData&)>& action);

  // Every own record imports the map's record of its name (none changes nothing).
  virtual void Import(const std::map<std::string, IUserData*>& records);
  // Every own record whose name the map holds takes that record (SetData).
  virtual void SetData(const std::map<std::string, IUserData*>& records);
  // Every own record whose name the map holds reads that JSON text (SetDataJson).
  virtual void SetDataJson(const std::map<std::string, std::string>& jsons);
  // `other`'s ToDatas, then every own record imports (or takes, with SetData:
  // defaults for a missing one) the other's record of its name.
  virtual void Import(UserDatas& other);
  virtual void SetData(UserDatas& other);
  virtual void Print();
  // The container as compact JSON.
  virtual std::string ToJson() const;
  // Reads a container from the text and applies it with SetData; text that is
  // no container changes nothing and is the error.
  virtual platform::Result<void> FromJson(std::string_view text);

 private:
  LocalSaveEx& Local();
  OpenResult lastOpen_ = OpenResult::None;
};
ZCLASS(UserDatas, FIELDS(network, main, unit, attendance, booster, shop, tutorial, option, log, isLockSaveData))

}  // namespace UserData
