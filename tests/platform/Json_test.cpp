#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/JsonRecords.h"

namespace jsontest {

struct Small {
  int32_t id = 7;
  float speed = 0.1f;
  std::string name = "Zé";
  std::vector<int> list{1, 2};
  SubRecord sub;
  std::map<std::string, int> none;
};
ZCLASS(Small, FIELDS(id, speed, name, list, sub, none))

// A reference to an object elsewhere in the tree, resolved once all is read.
struct NodeRef {
  std::string path;
  const int* target = nullptr;
};

}  // namespace jsontest

template <>
struct platform::JsonTraits<jsontest::NodeRef> {
  using Table = std::map<std::string, int>;
  static void Write(JsonValue& out, const jsontest::NodeRef& ref, WriteContext&) { out = ref.path; }
  static Result<void> Read(const JsonValue& in, jsontest::NodeRef& ref, ReadContext& ctx) {
    if (!in.is_string()) return ctx.Mismatch("NodeRef", in);
    ref.path = in.get<std::string>();
    ctx.Defer([&ref, table = static_cast<const Table*>(ctx.user)]() -> Result<void> {
      auto it = table->find(ref.path);
      if (it == table->end()) return Error{"no object \"" + ref.path + "\""};
      ref.target = &it->second;
      return Ok();
    });
    return Ok();
  }
};

namespace jsontest {
// Keeps a sum in memory and stores it as its parts, like a hash map that is
// stored as two arrays.
struct Hooked {
  int total = 0;
  mutable std::vector<int> stored;
  int loads = 0;
  void OnBeforeSerialize() { stored = {total / 2, total - total / 2}; }
  void OnAfterDeserialize() {
    ++loads;
    total = 0;
    for (int part : stored) total += part;
    stored.clear();
  }
};
ZCLASS(Hooked, FIELDS(stored))

struct HookedHolder {
  std::vector<Hooked> items;
};
ZCLASS(HookedHolder, FIELDS(items))

struct Scene {
  std::vector<NodeRef> targets;
};
ZCLASS(Scene, FIELDS(targets))
}  // namespace jsontest

namespace {

using jsontest::Small;
using jsontest::StatType;
using jsontest::SubRecord;
using jsontest::UserMain;
using platform::FromJson;
using platform::JsonValue;
using platform::ToJson;

UserMain FilledUser() {
  UserMain u;
  u.version = 3;
  u.level = 42;
  u.nickName = "Ünïcødé 名前 \"quoted\" \\ \n";
  u.list = {3, -1, 7};
  u.stat = StatType::Defence;
  u.gold = std::numeric_limits<int64_t>::max();
  u.counts = {{"b", 2}, {"a", 1}};
  u.sub = {9, "inner"};
  u.subs = {{1, "x"}, {2, "y"}};
  u.speed = 1e-7f;
  u.ratio = 0.1 + 0.2;
  u.big = std::numeric_limits<uint64_t>::max();
  u.slots[30] = "thirty";
  u.slots[-2] = "minus two";
  u.maybe = 0;
  u.pos = {1.5f, -0.25f, 3.0f};
  u.flag = true;
  u.pair = {-128, 127};
  u.b = 255;
  u.s = -32768;
  u.us = 65535;
  u.u = 4294967295u;
  u.byStat[StatType::Attack] = {{5, "a"}};
  return u;
}

TEST(Json, SmallRecordCompactAndPrettyText) {
  EXPECT_EQ(ToJson(Small{}), R"({"id":7,"speed":0.1,"name":"Zé","list":[1,2],"sub":{"level":1,"name":""},"none":{}})");
  EXPECT_EQ(ToJson(Small{}, true), R"({
    "id": 7,
    "speed": 0.1,
    "name": "Zé",
    "list": [
        1,
        2
    ],
    "sub": {
        "level": 1,
        "name": ""
    },
    "none": {}
})");
}

TEST(Json, RoundTripKeepsEveryValueAndTheDeclarationOrder) {
  const UserMain user = FilledUser();
  for (bool pretty : {false, true}) {
    std::string text = ToJson(user, pretty);
    auto back = FromJson<UserMain>(text);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_TRUE(*back == user) << text;
  }

  auto json = platform::ParseJson(ToJson(user));
  ASSERT_TRUE(json.ok());
  std::vector<std::string> keys;
  for (const auto& [key, value] : json->items()) keys.push_back(key);
  std::vector<std::string> fieldNames;
  for (const auto& field : platform::FieldsOf<UserMain>()) fieldNames.push_back(field.name);
  EXPECT_EQ(keys, fieldNames);

  const std::string text = ToJson(user);
  EXPECT_NE(text.find(R"("gold":9223372036854775807)"), std::string::npos);
  EXPECT_NE(text.find(R"("big":18446744073709551615)"), std::string::npos);
  EXPECT_NE(text.find(R"("speed":1e-07)"), std::string::npos);
  EXPECT_NE(text.find(R"("ratio":0.30000000000000004)"), std::string::npos);
  EXPECT_NE(text.find(R"("stat":5)"), std::string::npos);
  EXPECT_NE(text.find(R"("slots":{"30":"thirty","-2":"minus two"})"), std::string::npos);
  EXPECT_NE(text.find(R"("byStat":{"1":[{"level":5,"name":"a"}]})"), std::string::npos);
  EXPECT_NE(text.find(R"("pos":{"x":1.5,"y":-0.25,"z":3.0})"), std::string::npos);
  EXPECT_NE(text.find(R"("nickName":"Ünïcødé 名前 \"quoted\" \\ \n")"), std::string::npos);
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  auto user = FromJson<UserMain>(R"({"zzz":[1,{"q":2}],"level":5,"sub":{"name":"n","extra":1}})");
  ASSERT_TRUE(user.ok()) << user.message();
  EXPECT_EQ(user->level, 5);
  EXPECT_EQ(user->sub.name, "n");
  EXPECT_EQ(user->sub.level, 1);
  EXPECT_EQ(user->speed, 0.1f);
  EXPECT_EQ(user->gold, 0);
  EXPECT_FALSE(user->maybe.has_value());
}

TEST(Json, OverwriteReplacesOnlyPresentFieldsAndKeepsAllOnError) {
  UserMain user = FilledUser();
  auto r = platform::FromJsonOverwrite(R"({"gold":9,"sub":{"name":"renamed"},"list":[8]})", user);
  ASSERT_TRUE(r.ok()) << r.message();
  EXPECT_EQ(user.gold, 9);
  EXPECT_EQ(user.sub.name, "renamed");
  EXPECT_EQ(user.sub.level, 9);
  EXPECT_EQ(user.list, std::vector<int>{8});
  EXPECT_EQ(user.level, 42);

  const UserMain before = user;
  r = platform::FromJsonOverwrite(R"({"level":1,"gold":"lots"})", user);
  ASSERT_FALSE(r.ok());
  EXPECT_TRUE(user == before);
}

TEST(Json, AcceptedEdgeValues) {
  auto user = FromJson<UserMain>(R"({"level":3.0,"gold":-9223372036854775808,"big":1e3,"nickName":null,"maybe":4,)"
                                 R"("subs":null,"sub":null,"speed":null,"pair":[-1,2.0],"s":-32768})");
  ASSERT_TRUE(user.ok()) << user.message();
  EXPECT_EQ(user->level, 3);
  EXPECT_EQ(user->gold, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(user->big, 1000u);
  EXPECT_EQ(user->nickName, "");
  EXPECT_EQ(user->maybe, 4);
  EXPECT_TRUE(user->subs.empty());
  EXPECT_EQ(user->sub, SubRecord{});
  EXPECT_TRUE(std::isnan(user->speed));
  EXPECT_EQ(user->pair[0], -1);
  EXPECT_EQ(user->s, -32768);

  user->speed = std::numeric_limits<float>::infinity();
  EXPECT_NE(ToJson(*user).find(R"("speed":null)"), std::string::npos);
  user->speed = std::numeric_limits<float>::max();
  auto back = FromJson<UserMain>(ToJson(*user));
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->speed, std::numeric_limits<float>::max());
}

TEST(Json, ErrorsNameThePath) {
  struct Row {
    const char* text;
    const char* message;
  };
  const Row rows[] = {
      {R"({"subs":[{"level":1},{"level":2},{"level":"x"}]})", "UserMain.subs[2].level: expected Int32, got string"},
      {R"({"level":3000000000})", "UserMain.level: 3000000000 is out of range for Int32"},
      {R"({"level":-2147483649})", "UserMain.level: -2147483649 is out of range for Int32"},
      {R"({"big":-1})", "UserMain.big: -1 is out of range for UInt64"},
      {R"({"big":18446744073709551616})", "UserMain.big: 18446744073709551616 is out of range for UInt64"},
      {R"({"b":256})", "UserMain.b: 256 is out of range for Byte"},
      {R"({"pair":[1,128]})", "UserMain.pair[1]: 128 is out of range for SByte"},
      {R"({"pair":[1]})", "UserMain.pair: expected 2 elements, got 1"},
      {R"({"level":1.5})", "UserMain.level: expected Int32, got 1.5"},
      {R"({"level":null})", "UserMain.level: expected Int32, got null"},
      {R"({"stat":"Attack"})", "UserMain.stat: expected StatType, got string"},
      {R"({"flag":1})", "UserMain.flag: expected Boolean, got number"},
      {R"({"nickName":5})", "UserMain.nickName: expected String, got number"},
      {R"({"list":{}})", "UserMain.list: expected List`1[Int32], got object"},
      {R"({"sub":[]})", "UserMain.sub: expected SubRecord, got array"},
      {R"({"counts":{"a":"b"}})", R"(UserMain.counts["a"]: expected Int32, got string)"},
      {R"({"slots":{"x1":"a"}})", R"(UserMain.slots["x1"]: key is not Int32)"},
      {R"({"byStat":{"1":[{"level":true}]}})", R"(UserMain.byStat["1"][0].level: expected Int32, got boolean)"},
      {R"({"pos":{"x":"left"}})", "UserMain.pos.x: expected Single, got string"},
      {R"({"speed":1e39})", "UserMain.speed: 1e+39 is out of range for Single"},
      {R"([1])", "UserMain: expected UserMain, got array"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    auto user = FromJson<UserMain>(row.text);
    ASSERT_FALSE(user.ok());
    EXPECT_EQ(user.message(), row.message);
  }
}

TEST(Json, BadTextIsAnErrorNotACrash) {
  for (const char* text : {"", "{\"level\":", "{level:1}", "{\"level\":1} x", "{\"nickName\":\"\xff\"}"}) {
    SCOPED_TRACE(text);
    auto user = FromJson<UserMain>(text);
    ASSERT_FALSE(user.ok());
    EXPECT_EQ(user.message().rfind("invalid JSON: ", 0), 0u) << user.message();
  }
}

// `depth` arrays or objects inside each other around a 1, in one of three shapes.
std::string Nested(std::size_t depth, int shape) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += (shape == 0 || (shape == 2 && i % 2 == 0)) ? "[" : "{\"a\":";
  text += "1";
  for (std::size_t i = depth; i-- > 0;) text += (shape == 0 || (shape == 2 && i % 2 == 0)) ? "]" : "}";
  return text;
}

TEST(Json, NestingBeyondTheBoundIsRefusedWhenParsed) {
  const std::string tooDeep = "invalid JSON: nested deeper than 512 arrays and objects";
  for (int shape : {0, 1, 2}) {  // arrays, objects, both in turn
    SCOPED_TRACE(shape);
    const std::string deepest = Nested(platform::kMaxJsonDepth, shape);
    auto parsed = platform::ParseJson(deepest);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(platform::PrintJson(*parsed), deepest);
    EXPECT_FALSE(platform::PrintJson(*parsed, true).empty());

    for (std::size_t depth : {platform::kMaxJsonDepth + 1, std::size_t{100000}}) {
      auto refused = platform::ParseJson(Nested(depth, shape));
      ASSERT_FALSE(refused.ok());
      EXPECT_EQ(refused.message(), tooDeep);
    }
  }
  // Record readers get the same refusal, whatever part of the record is deep.
  auto user = FromJson<UserMain>(R"({"level":1,"subs":[)" + Nested(100000, 2) + "]}");
  ASSERT_FALSE(user.ok());
  EXPECT_EQ(user.message(), tooDeep);
}

TEST(Json, TextIsWrittenAsUtf8WithInvalidSequencesReplaced) {
  SubRecord sub{1, "ok é \xff|\xe2\x82|\xed\xa0\x80|\xf0\x9f\x98\x80|\x01"};
  const std::string text = ToJson(sub);
  EXPECT_EQ(text,
            "{\"level\":1,\"name\":\"ok é \xEF\xBF\xBD|\xEF\xBF\xBD|"
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|\xf0\x9f\x98\x80|\\u0001\"}");
  auto back = FromJson<SubRecord>(text);
  ASSERT_TRUE(back.ok()) << back.message();
}

TEST(Json, ObjectModelKeepsOrderAndReserialisesOneElement) {
  JsonValue root = JsonValue::object();
  root["z"] = 1;
  root["a"] = platform::ToJsonValue(SubRecord{4, "four"});
  root["m"] = JsonValue::array({1.0f, 0.5, "x", nullptr, false});
  EXPECT_EQ(platform::PrintJson(root), R"({"z":1,"a":{"level":4,"name":"four"},"m":[1.0,0.5,"x",null,false]})");
  EXPECT_EQ(platform::PrintJson(root["a"]), R"({"level":4,"name":"four"})");
  EXPECT_EQ(platform::PrintJson(JsonValue::array(), true), "[]");

  SubRecord sub;
  ASSERT_TRUE(platform::FromJsonValue(root["a"], sub).ok());
  EXPECT_EQ(sub, (SubRecord{4, "four"}));
}

TEST(Json, DeferredFixUpsResolveReferencesAfterTheTreeIsRead) {
  const std::map<std::string, int> objects = {{"Body/Title", 1}, {"Body/Icon", 2}};
  auto json = platform::ParseJson(R"({"targets":["Body/Icon","Body/Title"]})");
  ASSERT_TRUE(json.ok());

  jsontest::Scene scene;
  platform::ReadContext ctx(const_cast<std::map<std::string, int>*>(&objects));
  ASSERT_TRUE(platform::FromJsonValue(*json, scene, ctx).ok());
  EXPECT_EQ(ctx.deferredCount(), 2u);
  EXPECT_EQ(scene.targets[0].target, nullptr);
  ASSERT_TRUE(ctx.RunDeferred().ok());
  EXPECT_EQ(*scene.targets[0].target, 2);
  EXPECT_EQ(*scene.targets[1].target, 1);

  json = platform::ParseJson(R"({"targets":["Body/Title","Missing"]})");
  ASSERT_TRUE(platform::FromJsonValue(*json, scene, ctx).ok());
  auto resolved = ctx.RunDeferred();
  ASSERT_FALSE(resolved.ok());
  EXPECT_EQ(resolved.message(), R"(Scene.targets[1]: no object "Missing")");
  EXPECT_EQ(ctx.deferredCount(), 0u);
}

TEST(Json, StoreAndLoadHooksRunAroundTheFieldsAtEveryDepth) {
  jsontest::HookedHolder holder;
  holder.items.resize(2);
  holder.items[0].total = 5;
  holder.items[1].total = 8;
  const jsontest::HookedHolder& stored = holder;  // written through a const reference
  EXPECT_EQ(ToJson(stored), R"({"items":[{"stored":[2,3]},{"stored":[4,4]}]})");

  auto loaded = FromJson<jsontest::HookedHolder>(R"({"items":[{"stored":[1,2,3]},{}]})");
  ASSERT_TRUE(loaded.ok());
  ASSERT_EQ(loaded->items.size(), 2u);
  EXPECT_EQ(loaded->items[0].total, 6);
  EXPECT_TRUE(loaded->items[0].stored.empty());
  EXPECT_EQ(loaded->items[0].loads, 1);
  EXPECT_EQ(loaded->items[1].loads, 1);

  // A field that fails to read skips the load hook.
  jsontest::Hooked bad;
  bad.total = 9;
  platform::ReadContext ctx;
  auto json = platform::ParseJson(R"({"stored":["x"]})");
  ASSERT_TRUE(json.ok());
  EXPECT_FALSE(platform::FromJsonValue(*json, bad, ctx).ok());
  EXPECT_EQ(bad.loads, 0);
  EXPECT_EQ(bad.total, 9);
}

}  // namespace
