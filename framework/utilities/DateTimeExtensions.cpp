/*
 * Renders a date-time by reducing it to day, hour, minute and second and handing these to the
 * shared text builders.
 */
#include "framework/utilities/DateTimeExtensions.h"

#include "platform/core/CompositeFormat.h"

namespace Zindle {

namespace {
detail::ClockParts PartsOf(const platform::DateTime& date) {
  return {date.Day(), date.Hour(), date.Minute(), date.Second()};
}
}  // namespace

std::string DateTimeExtensions::ToStringColon(platform::DateTime date, eTimeSpanFlag timeMask) {
  return detail::ColonText(PartsOf(date), timeMask, [&](const char* format, bool withDays) {
    // With days, the day is argument 0 and the date argument 1; otherwise the date is argument 0.
    auto text = withDays ? platform::Format(format, date.Day(), date) : platform::Format(format, date);
    return text ? *text : std::string();
  });
}

std::string DateTimeExtensions::ToString(platform::DateTime date, eTimeSpanFlag timeMask, int displayUnit) {
  return detail::WordText(PartsOf(date), timeMask, displayUnit);
}

}  // namespace Zindle
