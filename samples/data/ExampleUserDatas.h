#pragma once
// The sample's save container: five records by name ("system", "user",
// "attendances", "battlepass", "option"), saved whole to the local file
// "ExampleUserDatas" (version "20210901_0003", then the pretty JSON of every
// record but the battle pass) and, compact, to the cloud. The map points at the
// container's own records (copies and moves point it at theirs); SetData may
// point it at a record the caller keeps alive. The battle pass is no part of the
// JSON, so a container read from JSON holds none and an import from it starts
// the battle pass afresh. A load or an import that cannot read its JSON keeps
// the records as they are and says so in the log.
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/LocalSave.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"
#include "samples/data/ExampleUser.h"
#include "samples/data/ExampleUserAttendance.h"
#include "samples/data/ExampleUserBattlePass.h"
#include "samples/data/ExampleUserOption.h"
#include "samples/data/ExampleUserSystem.h"

namespace Zindle::UserData {

class ExampleUserDatas {
 public:
  static constexpr const char* FILE_NAME = "ExampleUserDatas";
  static constexpr const char* FILE_VERSION = "20210901_0003";

  platform::OrderedMap<std::string, IUserData*> datas;
  ExampleUserSystem system;
  ExampleUser user;
  ExampleUserAttendance attendances;
  std::optional<ExampleUserBattlePass> battlepass;  // made by CreateDatas
  ExampleUserOption option;
  LocalSave local;

  ExampleUserDatas() = default;
  ExampleUserDatas(const ExampleUserDatas& other);
  ExampleUserDatas(ExampleUserDatas&& other) noexcept;
  ExampleUserDatas& operator=(const ExampleUserDatas& other);
  ExampleUserDatas& operator=(ExampleUserDatas&& other) noexcept;
  virtual ~ExampleUserDatas() = default;

  // Makes the records, then reads the file when it has this version (else the
  // save has deleted it); without a readable file they start afresh.
  void Open();
  // The file's records imported; false, with the records kept, when it cannot be read.
  bool Load();
  platform::Result<void> Save();

  // The records as constructed, registered under their names in order.
  void CreateDatas();
  void ToDatas();

  virtual IUserData* SetData(const std::string& key, IUserData* data);
  template <class T>
  T* GetData(const std::string& key) const {
    auto it = datas.find(key);
    return it == datas.end() ? nullptr : dynamic_cast<T*>(it->second);
  }
  virtual void InitDatas();
  virtual void OnStart();
  virtual void SetEmptyDatas();
  virtual void OnNewDay();
  // Each record of this map with `other`'s record of the same name (null for none).
  virtual void Copy(const platform::OrderedMap<std::string, IUserData*>& other);
  virtual void Import(const platform::OrderedMap<std::string, IUserData*>& other);
  virtual void Copy(ExampleUserDatas& other);
  virtual void Import(ExampleUserDatas& other);
  virtual void Print();
  // The compact JSON of the container.
  virtual std::string ToJson() const;
  // Imports the records of `json`; false, with an error line and the records
  // kept, for empty or unreadable text.
  virtual bool FromJson(std::string_view json);

 private:
  // Entries that point at `from`'s own records point at ours instead.
  void RepointFrom(const ExampleUserDatas& from);
};
ZCLASS(ExampleUserDatas, FIELDS(system, user, attendances, option))

}  // namespace Zindle::UserData
