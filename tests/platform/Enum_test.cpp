/*
 * Checks that enums registered by ZENUM, by ZENUM_IN_CLASS or by a hand-written EnumRegistration
 * can be listed, named and parsed at run time. The three routes lead to an EnumInfo, reached
 * through EnumInfoOf, whose names and values run in parallel in declaration order. The naming and
 * parsing helpers are then tried on the same enums, including numbers that belong to no member and
 * texts that match none.
 */
#include "platform/core/Enum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace enumtest {

// Lies outside the enum, so Outside = kBase + 2 can be registered as 42 only if the compiler
// evaluates the initializer; its text alone does not give the number.
constexpr int kBase = 40;

// Mixes the ways a member can get its value: counting on from the one before (AfterExplicit is 11,
// AfterNegative is -2), an expression naming another member (0x20 | 2 is 34), and a duplicate,
// since Alias and Explicit are both 10.
ZENUM(Forms, int32_t, Implicit0, Implicit1, Explicit = 10, AfterExplicit, Negative = -3, AfterNegative, Hex = 0x20,
      Combined = Hex | 2, Shifted = 1 << 8, Outside = kBase + 2, Alias = Explicit)

ZENUM(StatType, uint8_t, Attack = 1, Defence, Speed)

ZENUM(Wide, uint64_t, Zero, Top = 0xFFFFFFFFFFFFFFFF)

ZENUM(Many, int16_t, E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16, E17, E18, E19, E20, E21,
      E22, E23, E24, E25, E26, E27, E28, E29, E30, E31, E32, E33, E34, E35, E36, E37, E38, E39, E40, E41, E42, E43, E44,
      E45, E46, E47, E48, E49, E50, E51, E52, E53, E54, E55, E56, E57, E58, E59, E60, E61, E62, E63, E64, E65, E66, E67,
      E68, E69, E70, E71, E72, E73, E74, E75, E76, E77, E78, E79, E80, E81, E82, E83, E84, E85, E86, E87, E88, E89, E90,
      E91, E92, E93, E94, E95, E96, E97, E98, E99, E100, E101, E102, E103, E104, E105, E106, E107, E108, E109, E110,
      E111, E112, E113, E114, E115, E116, E117, E118, E119, E120, E121, E122, E123, E124, E125, E126, E127, E128, E129,
      E130, E131, E132, E133, E134, E135, E136, E137, E138, E139, E140, E141, E142, E143, E144, E145, E146, E147, E148,
      E149, E150, E151, E152, E153, E154, E155, E156, E157, E158, E159, E160, E161, E162, E163, E164, E165, E166, E167,
      E168, E169, E170, E171, E172, E173, E174, E175, E176, E177, E178, E179, E180, E181, E182, E183, E184, E185, E186,
      E187, E188, E189, E190, E191, E192, E193, E194, E195, E196, E197, E198, E199, E200, E201, E202, E203, E204, E205,
      E206, E207, E208, E209, E210, E211, E212, E213, E214, E215, E216, E217, E218, E219, E220, E221, E222, E223, E224,
      E225, E226, E227, E228, E229, E230, E231, E232, E233, E234, E235, E236, E237, E238, E239, E240, E241, E242, E243,
      E244, E245, E246, E247, E248, E249, E250, E251, E252, E253, E254, E255)

class Holder {
 public:
  ZENUM_IN_CLASS(State, int, Idle, Run = 3, Jump)

 private:
  // Private, so code outside Holder cannot name it; SecretName shows that registration and lookup
  // work all the same.
  ZENUM_IN_CLASS(Secret, int, Hidden = 7)

 public:
  static std::string SecretName() { return platform::EnumName(Secret::Hidden); }
};

// An enum declared elsewhere, registered by hand.
enum class Foreign : int { Low = 2, High = 9 };

}  // namespace enumtest

// Must come before the first use of this enum's info, since C++ does not allow a template to be
// specialized after it has been implicitly instantiated for the same type.
template <>
struct platform::EnumRegistration<enumtest::Foreign> {
  static const EnumInfo& Info() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const EnumInfo info = MakeEnumInfo<enumtest::Foreign>(
        "Foreign", {{"Low", enumtest::Foreign::Low}, {"High", enumtest::Foreign::High}});
    return info;
  }
};

namespace {

using namespace enumtest;
using platform::EnumInfoOf;
using platform::EnumName;
using platform::EnumParse;
using platform::EnumParseOr;

TEST(Enum, RegisteredValuesAreTheCompilersInDeclarationOrder) {
  struct Row {
    Forms member;
    const char* name;
    int64_t value;
  };
  const std::vector<Row> rows = {
      {Forms::Implicit0, "Implicit0", 0}, {Forms::Implicit1, "Implicit1", 1},
      {Forms::Explicit, "Explicit", 10},  {Forms::AfterExplicit, "AfterExplicit", 11},
      {Forms::Negative, "Negative", -3},  {Forms::AfterNegative, "AfterNegative", -2},
      {Forms::Hex, "Hex", 0x20},          {Forms::Combined, "Combined", 0x22},
      {Forms::Shifted, "Shifted", 256},   {Forms::Outside, "Outside", 42},
      {Forms::Alias, "Alias", 10},
  };
  const platform::EnumInfo& info = EnumInfoOf<Forms>();
  EXPECT_EQ(info.name(), "Forms");
  // Stops the test on a size mismatch, so the loop below cannot index past the end.
  ASSERT_EQ(info.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(info.names()[i], rows[i].name);
    EXPECT_EQ(info.values()[i], rows[i].value);
    // Ties the table to the real enumerator as well, so a wrong row shows itself.
    EXPECT_EQ(static_cast<int64_t>(rows[i].member), rows[i].value);
  }
  EXPECT_EQ(platform::EnumValues<Forms>().size(), rows.size());
  EXPECT_EQ(platform::EnumValues<Forms>()[7], Forms::Combined);
}

TEST(Enum, NamesOfValues) {
  EXPECT_EQ(EnumName(Forms::Negative), "Negative");
  EXPECT_EQ(EnumName(Forms::Alias), "Explicit");  // first member holding the value
  EXPECT_EQ(EnumName(static_cast<Forms>(77)), "77");
  EXPECT_EQ(EnumName(static_cast<StatType>(200)), "200");  // a byte prints as a number
  EXPECT_EQ(EnumName(Wide::Top), "Top");
  EXPECT_EQ(EnumName(static_cast<Wide>(5)), "5");
  EXPECT_TRUE(platform::IsDefined(Forms::AfterNegative));
  // 12 falls in the gap between 11 and 32: within the span of the members, but not one of them.
  EXPECT_FALSE(platform::IsDefined(static_cast<Forms>(12)));
}

TEST(Enum, ParseByNameWithAndWithoutCase) {
  EXPECT_EQ(EnumParse<StatType>("Defence"), StatType::Defence);
  EXPECT_EQ(EnumParse<StatType>(" Speed "), StatType::Speed);
  EXPECT_EQ(EnumParse<StatType>("defence"), std::nullopt);
  EXPECT_EQ(EnumParse<StatType>("dEFENCE", true), StatType::Defence);
  // Digits are not taken as a value, even though Defence is 2.
  EXPECT_EQ(EnumParse<StatType>("2"), std::nullopt);
  EXPECT_EQ(EnumParse<StatType>(""), std::nullopt);
  EXPECT_EQ(EnumParse<Forms>("hex", true), Forms::Hex);
}

TEST(Enum, ParseOrFallsBackToZeroMemberElseFirst) {
  EXPECT_EQ(EnumParseOr<Forms>("Hex"), Forms::Hex);
  // Implicit0 holds the value 0, which makes it the fallback.
  EXPECT_EQ(EnumParseOr<Forms>("nope"), Forms::Implicit0);
  EXPECT_EQ(EnumParseOr<StatType>("nope"), StatType::Attack);  // no member is 0
  EXPECT_EQ(EnumParseOr<StatType>("speed", true), StatType::Speed);
}

TEST(Enum, NestedInClassAndHandRegistered) {
  // The registered name is the bare one, without Holder.
  EXPECT_EQ(EnumInfoOf<Holder::State>().name(), "State");
  EXPECT_EQ(EnumName(Holder::State::Jump), "Jump");
  EXPECT_EQ(EnumParse<Holder::State>("Run"), Holder::State::Run);
  EXPECT_EQ(static_cast<int>(Holder::State::Jump), 4);
  EXPECT_EQ(Holder::SecretName(), "Hidden");

  EXPECT_EQ(EnumInfoOf<Foreign>().name(), "Foreign");
  EXPECT_EQ(EnumName(Foreign::High), "High");
  EXPECT_EQ(EnumParseOr<Foreign>("x"), Foreign::Low);
}

TEST(Enum, TakesTheFullEntryLimit) {
  const platform::EnumInfo& info = EnumInfoOf<Many>();
  // E0 to E255 make 256 entries. Numbering from 0, the last value is 255, which fits int16_t.
  ASSERT_EQ(info.size(), 256u);
  EXPECT_EQ(info.names().front(), "E0");
  EXPECT_EQ(info.names().back(), "E255");
  EXPECT_EQ(info.values().back(), 255);
  EXPECT_EQ(EnumParse<Many>("E128"), Many::E128);
}

}  // namespace
