#pragma once
// Records shared by the field visitor and JSON tests.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/OrderedMap.h"

namespace jsontest {

ZENUM(StatType, int32_t, None, Attack, Defence = 5)

// Stands for an engine value type that brings its own JSON traits.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

}  // namespace jsontest

template <>
struct platform::JsonTraits<jsontest::Vec3> {
  static constexpr const char* TypeName = "Vector3";
  static void Write(JsonValue& out, const jsontest::Vec3& v, WriteContext& ctx) {
    out = JsonValue::object();
    WriteJson(out["x"], v.x, ctx);
    WriteJson(out["y"], v.y, ctx);
    WriteJson(out["z"], v.z, ctx);
  }
  static Result<void> Read(const JsonValue& in, jsontest::Vec3& v, ReadContext& ctx) {
    if (!in.is_object()) return ctx.Mismatch(TypeName, in);
    for (auto [name, field] : {std::pair{"x", &v.x}, std::pair{"y", &v.y}, std::pair{"z", &v.z}}) {
      if (!in.contains(name)) continue;
      auto scope = ctx.Field(name);
      if (auto r = ReadJson(in[name], *field, ctx); !r) return r;
    }
    return Ok();
  }
};

namespace jsontest {

struct SubRecord {
  int level = 1;
  std::string name;
  bool operator==(const SubRecord&) const = default;
};
ZCLASS(SubRecord, FIELDS(level, name))

struct UserDataBase {
  int64_t version = 0;
  bool operator==(const UserDataBase&) const = default;
};
ZCLASS(UserDataBase, FIELDS(version))

struct UserMain : UserDataBase {
  int level = 1;
  std::string nickName;
  std::vector<int> list;
  StatType stat{};
  int64_t gold = 0;
  std::map<std::string, int> counts;
  SubRecord sub;
  std::vector<SubRecord> subs;
  float speed = 0.1f;
  double ratio = 0;
  uint64_t big = 0;
  platform::OrderedMap<int, std::string> slots;
  std::optional<int> maybe;
  Vec3 pos;
  bool flag = false;
  std::array<int8_t, 2> pair{};
  uint8_t b = 0;
  int16_t s = 0;
  uint16_t us = 0;
  uint32_t u = 0;
  std::map<StatType, std::vector<SubRecord>> byStat;
  bool operator==(const UserMain&) const = default;
};
ZCLASS(UserMain, UserDataBase,
       FIELDS(level, nickName, list, stat, gold, counts, sub, subs, speed, ratio, big, slots, maybe, pos, flag, pair, b,
              s, us, u, byStat))

}  // namespace jsontest
