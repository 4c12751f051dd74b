#pragma once
// UserDataBase: base of the saved player records; it has no fields.
// SetData imports a given record, or gives first-start defaults completed from
// the tables when there is none. SetDataJson reads the text into a fresh record
// of this record's own class (fields the text lacks keep their constructor
// values) and imports that; empty text changes nothing, and so does text that
// is no such record (an error says why). A record derives from
// UserDataRecord<Self>, which makes the fresh record and prints it.
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/records/IUserData.h"
#include "platform/core/Class.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"

namespace UserData {

class UserDataBase : public IUserData {
 public:
  void SetData(IUserData* data) override;
  void SetDataJson(std::string_view json) override;
  // The record's class name, then its pretty-printed JSON, to the engine's log.
  void Print() override;

  // The engine's formatted line ("{0}") when arguments are given, else the text.
  static void Log(std::string_view text) { platform::Debug::Log(text); }
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Log(std::string_view pattern, const Args&... args) {
    platform::Debug::LogFormat(pattern, args...);
  }

 protected:
  UserDataBase() = default;

  // A fresh record of this one's class read from `json`.
  virtual platform::Result<std::unique_ptr<UserDataBase>> ParseOwnClass(std::string_view json) const = 0;
  virtual std::string ToPrettyJson() const = 0;
};
ZCLASS(UserDataBase)

template <class Self>
class UserDataRecord : public UserDataBase {
 protected:
  platform::Result<std::unique_ptr<UserDataBase>> ParseOwnClass(std::string_view json) const override {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return parsed.error();
    auto fresh = std::make_unique<Self>();
    platform::ReadContext ctx;
    if (auto read = platform::FromJsonValue(*parsed, *fresh, ctx); !read) return read.error();
    if (auto fixed = ctx.RunDeferred(); !fixed) return fixed.error();
    return std::unique_ptr<UserDataBase>(std::move(fresh));
  }
  std::string ToPrettyJson() const override { return platform::ToJson(static_cast<const Self&>(*this), true); }
};

}  // namespace UserData
