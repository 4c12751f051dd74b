/*
 * Pins the texts made from time spans and dates, in a colon form such as 02:03:04 and a word form
 * such as 2 h 7 s left. A mask of flags picks the units, and the word form gets its unit names
 * through LocalizeHook, which the fixture fills before each test. Tables of cases pair a value and
 * a mask with the text they must give.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestWorld.h"
#include "framework/localisation/LocalizeHook.h"
#include "framework/utilities/DateTimeExtensions.h"
#include "framework/utilities/TimeSpanExtensions.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using Zindle::DateTimeExtensions;
using Zindle::eTimeSpanFlag;
using Zindle::TimeSpanExtensions;
using F = Zindle::eTimeSpanFlag;

// The unit words come from an injected table; unknown keys read as themselves.
class TimeTexts : public ::testing::Test {
 protected:
  test::TestWorld w;
  void SetUp() override {
    Zindle::LocalizeHook::Set([](std::string_view key) -> std::string {
      // std::less<> lets find take the string_view key without building a string first.
      static const std::map<std::string, std::string, std::less<>> table = {{TimeSpanExtensions::DayKey, "d"},
                                                                            {TimeSpanExtensions::HourKey, "h"},
                                                                            {TimeSpanExtensions::MinuteKey, "m"},
                                                                            {TimeSpanExtensions::SecondKey, "s"},
                                                                            {TimeSpanExtensions::RemainKey, "left"}};
      auto it = table.find(key);
      return it == table.end() ? std::string(key) : it->second;
    });
  }
};

TEST_F(TimeTexts, ColonTextByMask) {
  // One day, 2 hours, 3 minutes and 4 seconds; the constructor with three numbers starts at hours
  // instead. In the cases below a zero hour is left out, so 45 seconds reads 00:45, and under a
  // mask of hour and minute a span of 4 min 5 s moves down a unit to 04:05. The day is written as
  // Day although the table maps DayKey to d.
  const TimeSpan span(1, 2, 3, 4);
  const struct {
    TimeSpan span;
    eTimeSpanFlag mask;
    const char* text;
  } cases[] = {
      {span, F::All, "1 Day 02:03:04"},
      {span, TimeSpanExtensions::DefaultColonMask, "02:03:04"},
      {span, F::Hour | F::Minute, "02:03"},
      {span, F::Minute | F::Second, "03:04"},
      {span, F::Second, "04"},
      {span, F::Day, ""},
      {TimeSpan(0, 0, 45), TimeSpanExtensions::DefaultColonMask, "00:45"},
      {TimeSpan(0, 3, 4, 5), F::All, "03:04:05"},
      {TimeSpan(0, 0, 4, 5), F::Hour | F::Minute, "04:05"},
      {TimeSpan(1, 5, 0), F::Minute | F::Second, "05:00"},  // the booster's label
      {TimeSpan(12, 3, 4, 5), F::All, "12 Day 03:04:05"},
      {-TimeSpan(0, 2, 3, 4), TimeSpanExtensions::DefaultColonMask, "03:04"},  // no sign, hours < 0
      {-TimeSpan(0, 0, 3, 4), F::Minute | F::Second, "03:04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeSpanExtensions::ToStringColon(c.span, c.mask), c.text);
  }
}

TEST_F(TimeTexts, WordTextCountsUnitsFromTheFirstNonZero) {
  // 1 day, 0 h, 5 min, 0 s. A displayUnit of 0 skips the zero units, while a positive one counts
  // units from the first non-zero one and keeps zeros after it: 2 gives 1 d 0 h, and 9 stops at
  // the four units in the mask.
  const TimeSpan dayAndFive(1, 0, 5, 0);
  const eTimeSpanFlag dhms = F::Day | F::Hour | F::Minute | F::Second;
  const struct {
    TimeSpan span;
    eTimeSpanFlag mask;
    int displayUnit;
    const char* text;
  } cases[] = {
      {dayAndFive, dhms, 0, "1 d 5 m"},
      {dayAndFive, dhms, 2, "1 d 0 h"},
      {dayAndFive, dhms, 1, "1 d"},
      {dayAndFive, dhms, 9, "1 d 0 h 5 m 0 s"},
      {dayAndFive, F::Hour | F::Minute, 2, "5 m"},
      {TimeSpan(0, 0, 0), F::All, 0, " left"},
      {TimeSpan(0, 2, 0, 7), F::All, 0, "2 h 7 s left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeSpanExtensions::ToString(c.span, c.mask, c.displayUnit), c.text);
  }

  std::string builder;
  EXPECT_TRUE(TimeSpanExtensions::AppendTime(builder, 3, TimeSpanExtensions::HourKey));
  // AppendTime writes a zero as well; leaving zero units out is up to ToString.
  EXPECT_TRUE(TimeSpanExtensions::AppendTime(builder, 0, "raw"));
  EXPECT_EQ(builder, "3 h 0 raw");
}

TEST_F(TimeTexts, WithoutALocaliserKeysReadAsThemselves) {
  // Drops the table that SetUp installed; the fixture installs it again for the next test.
  Zindle::LocalizeHook::Set(nullptr);
  EXPECT_EQ(TimeSpanExtensions::ToString(TimeSpan(0, 0, 9), F::Second | F::Remain),
            std::string("9 ") + TimeSpanExtensions::SecondKey + " " + TimeSpanExtensions::RemainKey);
}

TEST_F(TimeTexts, DateTimeTwinsReadTheCalendarFields) {
  const DateTime afternoon(2021, 9, 7, 14, 5, 6);
  // The day is the day of the month. The colon form shows the hour on a 12-hour clock, so 14
  // becomes 02, and leaves hour 0 out; the word form keeps 14.
  EXPECT_EQ(DateTimeExtensions::ToStringColon(afternoon, F::All), "7 Day 02:05:06");
  EXPECT_EQ(DateTimeExtensions::ToStringColon(afternoon), "02:05:06");
  EXPECT_EQ(DateTimeExtensions::ToStringColon(DateTime(2021, 9, 7, 0, 5, 6)), "05:06");
  EXPECT_EQ(DateTimeExtensions::ToStringColon(DateTime(2021, 9, 7, 0, 5, 6), F::Hour | F::Minute), "05:06");
  EXPECT_EQ(DateTimeExtensions::ToString(afternoon, F::Day | F::Hour, 0), "7 d 14 h");
}

}  // namespace
