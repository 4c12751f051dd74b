/*
 * Feeds a record from another record, from JSON or from defaults, leaving the actual copying to
 * each class's Import.
 */
#include "gamedata/records/UserDataBase.h"

#include <typeinfo>

#include "platform/core/TypeRegistry.h"

namespace UserData {

void UserDataBase::SetData(IUserData* data) {
  if (data) {
    Import(data);
    return;
  }
  Initialize();
  OnStart();
}

void UserDataBase::SetDataJson(std::string_view json) {
  if (json.empty()) return;
  auto parsed = ParseOwnClass(json);
  if (!parsed) {
    platform::Debug::LogError(platform::TypeRegistry::ShortName(typeid(*this)) +
                              ": the JSON is no such record, nothing imported: " + parsed.message());
    return;
  }
  // The record stays owned by the local `parsed`, so Import must copy values and not keep the
  // pointer.
  Import(parsed->get());
}

void UserDataBase::Print() {
  platform::Debug::Log(platform::TypeRegistry::ShortName(typeid(*this)) + "\n" + ToPrettyJson());
}

}  // namespace UserData
