#pragma once
// Remaining-time texts: clock texts ("02:03:04", "1 Day 02:03:04") chosen by a
// mask of eTimeSpanFlag, and word texts (a number and a localised unit word
// per component, through LocalizeHook). Components print without a sign.
// Built in Util's shared builder; not re-entrant.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/core/TimeSpan.h"

namespace Zindle {

ZENUM(eTimeSpanFlag, int, Second = 1, Minute = 2, Hour = 4, Day = 8, Remain = 0x400000, All = 0x40000F)

constexpr eTimeSpanFlag operator|(eTimeSpanFlag a, eTimeSpanFlag b) {
  return static_cast<eTimeSpanFlag>(static_cast<int>(a) | static_cast<int>(b));
}

class TimeSpanExtensions {
 public:
  static constexpr const char* DHMSFormat = "{0:##} Day {1:hh\\:mm\\:ss}";
  static constexpr const char* HMSFormat = "{0:hh\\:mm\\:ss}";
  static constexpr const char* HMFormat = "{0:hh\\:mm}";
  static constexpr const char* MSFormat = "{0:mm\\:ss}";
  static constexpr const char* SFormat = "{0:ss}";
  static constexpr eTimeSpanFlag DefaultColonMask = eTimeSpanFlag::Second | eTimeSpanFlag::Minute | eTimeSpanFlag::Hour;

  // The first format whose flags are all in the mask: days only with all four.
  static std::string ToStringColon(platform::TimeSpan span, eTimeSpanFlag timeMask = DefaultColonMask);
  // Days, hours, minutes, seconds as "n unit" items; displayUnit > 0 writes at
  // most that many, counting from the first non-zero one; Remain appends the
  // localised remaining word after a space.
  static std::string ToString(platform::TimeSpan span, eTimeSpanFlag timeMask, int displayUnit = 0);

  // Appends "time localised(key)", a space first when the builder has text.
  static bool AppendTime(std::string& builder, int time, std::string_view timekey);
  // Appends when timeFlag is in the mask and the item is due; false once
  // displayUnit items are written.
  static bool AppendTime(std::string& builder, int time, std::string_view timekey, eTimeSpanFlag timeMask,
                         eTimeSpanFlag timeFlag, int& written, int displayUnit);

  // The unit words' keys.
  static constexpr const char* DayKey = "\xEC\x9D\xBC";                 // 일
  static constexpr const char* HourKey = "\xEC\x8B\x9C";                // 시
  static constexpr const char* MinuteKey = "\xEB\xB6\x84";              // 분
  static constexpr const char* SecondKey = "\xEC\xB4\x88";              // 초
  static constexpr const char* RemainKey = "\xEB\x82\xA8\xEC\x9D\x8C";  // 남음
};

namespace detail {
// What the texts read of a time span or a date-time, shared by both classes.
struct ClockParts {
  int days, hours, minutes, seconds;
};
// Prints the clock value with one of the formats (the days as item 0 when asked).
using ClockFormatter = std::function<std::string(const char* format, bool withDays)>;
std::string ColonText(const ClockParts& parts, eTimeSpanFlag mask, const ClockFormatter& format);
std::string WordText(const ClockParts& parts, eTimeSpanFlag mask, int displayUnit);
}  // namespace detail

}  // namespace Zindle
