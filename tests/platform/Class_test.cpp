// ZCLASS: registered names by the rule or as given, fields read through the
// base's declaration under their serialised names (private ones too), and the
// base checks made at compile time.
#include "platform/core/Class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestTypes.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/room/NetworkView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace classtest {

struct Stats {
  int level = 1;
};
ZCLASS(Stats, FIELDS(level))

class Hero : public Stats {
 public:
  std::string name;
  int keys() const { return keys_; }
  ZCLASS_FRIEND;

 private:
  int keys_ = 0;
};
ZCLASS(Hero, Stats, FIELDS(name, FIELD("m_keys", keys_)))

// A class template declared once for all its specialisations.
template <class T, class Owner>
struct Tagged {
  T tag{};
};
ZCLASS_TEMPLATE((class T, class Owner), (Tagged<T, Owner>), void, FIELDS(tag))

struct TaggedHero;
using HeroTag = Tagged<int, TaggedHero>;
struct TaggedHero : HeroTag {
  std::string name;
};
ZCLASS(TaggedHero, HeroTag, FIELDS(name))

struct Undeclared {};
struct OnUndeclared : Undeclared {};
struct Unrelated {};

}  // namespace classtest

namespace {

using classtest::Hero;
using platform::ClassBase;
using platform::TypeRegistry;

TEST(Class, RegisteredNamesFollowTheCppNameWithoutTheEnginePrefix) {
  const std::pair<std::type_index, const char*> defaults[] = {
      {typeid(platform::Button), "Button"},
      {typeid(platform::Dropdown::OptionData), "Dropdown.OptionData"},
      {typeid(platform::room::NetworkView), "NetworkView"},
      {typeid(Hero), "classtest.Hero"},
  };
  for (const auto& [type, name] : defaults) EXPECT_EQ(platform::detail::DefaultClassName(type), name);

  EXPECT_EQ(TypeRegistry::FindByName("Button")->type, typeid(platform::Button));
  EXPECT_EQ(TypeRegistry::FindByName("classtest.Hero")->type, typeid(Hero));
  EXPECT_TRUE(TypeRegistry::IsSameOrSubclass(typeid(Hero), typeid(classtest::Stats)));
  // A template's specialisation is registered by the declared classes built on it.
  EXPECT_TRUE(TypeRegistry::IsSameOrSubclass(typeid(classtest::TaggedHero), typeid(classtest::HeroTag)));
  EXPECT_EQ(TypeRegistry::FullName<classtest::HeroTag>(), "classtest.Tagged<int, classtest.TaggedHero>");
  EXPECT_EQ(TypeRegistry::FullName<assettest::AlertView>(), "AssetTest.AlertView");  // named by ZCLASS_NAMED
}

std::vector<std::string> FieldNames(const std::vector<platform::FieldInfo>& fields) {
  std::vector<std::string> names;
  for (const platform::FieldInfo& field : fields) names.push_back(field.name);
  return names;
}

TEST(Class, FieldsComeBaseFirstUnderTheirSerialisedNames) {
  EXPECT_EQ(FieldNames(platform::FieldsOf<Hero>()), (std::vector<std::string>{"level", "name", "m_keys"}));
  EXPECT_EQ(FieldNames(platform::FieldsOf<classtest::TaggedHero>()), (std::vector<std::string>{"tag", "name"}));

  auto hero = platform::FromJson<Hero>(R"({"level": 3, "name": "Ann", "m_keys": 2})");
  ASSERT_TRUE(hero.ok()) << hero.message();
  EXPECT_EQ(hero->level, 3);
  EXPECT_EQ(hero->keys(), 2);
  EXPECT_EQ(platform::ToJson(*hero), R"({"level":3,"name":"Ann","m_keys":2})");
}

// ZCLASS asserts ClassBase<T, Base>.
static_assert(ClassBase<Hero, classtest::Stats>);
static_assert(ClassBase<classtest::Stats, void>);                     // a record without a base
static_assert(ClassBase<assettest::AlertView, platform::Component>);  // an engine root, further up
static_assert(!ClassBase<Hero, classtest::Unrelated>);                // not a base
static_assert(!ClassBase<Hero, Hero>);
static_assert(!ClassBase<classtest::OnUndeclared, classtest::Undeclared>);  // a base without a declaration
static_assert(ClassBase<classtest::TaggedHero, classtest::HeroTag>);        // declared by its template

}  // namespace
