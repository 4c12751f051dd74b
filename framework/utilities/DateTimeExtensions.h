#pragma once
// The date-time twins of the time texts: the same masks and formats over a
// date-time's day of month, hour (12-hour clock in the clock texts), minute
// and second.
#include <string>

#include "framework/utilities/TimeSpanExtensions.h"
#include "platform/core/DateTime.h"

namespace Zindle {

class DateTimeExtensions {
 public:
  static constexpr const char* DHMSFormat = TimeSpanExtensions::DHMSFormat;
  static constexpr const char* HMSFormat = TimeSpanExtensions::HMSFormat;
  static constexpr const char* HMFormat = TimeSpanExtensions::HMFormat;
  static constexpr const char* MSFormat = TimeSpanExtensions::MSFormat;
  static constexpr const char* SFormat = TimeSpanExtensions::SFormat;

  static std::string ToStringColon(platform::DateTime date,
                                   eTimeSpanFlag timeMask = TimeSpanExtensions::DefaultColonMask);
  static std::string ToString(platform::DateTime date, eTimeSpanFlag timeMask, int displayUnit = 0);
};

}  // namespace Zindle
