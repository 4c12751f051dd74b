#pragma once
// Base of the sample records: Import brings another container's record in
// (Copy) or, when that container has none, starts this one afresh (InitData).
// A record's Copy takes only a source of its own class and leaves itself as it
// is for anything else, so a container read from JSON copies without failing.
#include <string_view>

#include "platform/core/Class.h"
#include "platform/core/Log.h"
#include "samples/data/IUserData.h"

namespace Zindle::UserData {

class ExampleUserDataBase : public IUserData {
 public:
  void InitData() override {}
  void OnStart() override {}
  void SetEmptyData() override {}
  void Import(const IUserData* other) override {
    if (other == nullptr) {
      InitData();
    } else {
      Copy(other);
    }
  }
  void Print() override {}

  // The engine log, formatted with `args` when there are any.
  template <class... Args>
  static void Log(std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      platform::Debug::Log(text);
    } else {
      platform::Debug::LogFormat(text, args...);
    }
  }
};
ZCLASS(ExampleUserDataBase)

}  // namespace Zindle::UserData
