/*
 * Prints a time span as clock text or as numbers with unit words. Both public methods first split
 * the span into ClockParts. ColonText picks a format from the parts and mask, then leaves printing
 * to the caller's callback; WordText walks from days down to seconds through AppendTime. Both
 * write into the shared builder and return a copy, so the result outlives the builder's next use.
 */
#include "framework/utilities/TimeSpanExtensions.h"

#include "framework/localisation/LocalizeHook.h"
#include "framework/utilities/Util.h"
#include "platform/core/CompositeFormat.h"

namespace Zindle {

namespace detail {

namespace {
using F = eTimeSpanFlag;
bool HasAll(F mask, F flags) { return Util::HasBitExact(static_cast<int>(mask), static_cast<int>(flags)); }
}  // namespace

std::string ColonText(const ClockParts& parts, eTimeSpanFlag mask, const ClockFormatter& format) {
  const char* chosen = nullptr;
  bool withDays = false;
  // Larger masks are tested first, because a mask with all four flags would also pass the shorter
  // tests below.
  if (HasAll(mask, F::Day | F::Hour | F::Minute | F::Second)) {
    withDays = parts.days > 0;
    chosen = withDays ? TimeSpanExtensions::DHMSFormat : TimeSpanExtensions::HMSFormat;
  } else if (HasAll(mask, F::Hour | F::Minute | F::Second)) {
    // Under an hour the hour field is dropped: 5 minutes 9 seconds prints 05:09, while 2 hours
    // more makes it 02:05:09.
    chosen = parts.hours > 0 ? TimeSpanExtensions::HMSFormat : TimeSpanExtensions::MSFormat;
  } else if (HasAll(mask, F::Hour | F::Minute)) {
    chosen = parts.hours > 0 ? TimeSpanExtensions::HMFormat : TimeSpanExtensions::MSFormat;
  } else if (HasAll(mask, F::Minute | F::Second)) {
    chosen = TimeSpanExtensions::MSFormat;
  } else if (HasAll(mask, F::Second)) {
    chosen = TimeSpanExtensions::SFormat;
  }
  std::string& builder = Util::GetStringBuilder();
  if (chosen != nullptr) builder += format(chosen, withDays);
  return builder;
}

std::string WordText(const ClockParts& parts, eTimeSpanFlag mask, int displayUnit) {
  std::string& builder = Util::GetStringBuilder();
  int written = 0;
  const struct {
    int time;
    const char* key;
    F flag;
  } items[] = {{parts.days, TimeSpanExtensions::DayKey, F::Day},
               {parts.hours, TimeSpanExtensions::HourKey, F::Hour},
               {parts.minutes, TimeSpanExtensions::MinuteKey, F::Minute},
               {parts.seconds, TimeSpanExtensions::SecondKey, F::Second}};
  for (const auto& item : items) {
    if (!TimeSpanExtensions::AppendTime(builder, item.time, item.key, mask, item.flag, written, displayUnit)) {
      break;
    }
  }
  if (Util::HasBit(static_cast<int>(mask), static_cast<int>(F::Remain))) {
    builder += ' ';
    builder += LocalizeHook::Localize(TimeSpanExtensions::RemainKey);
  }
  return builder;
}

}  // namespace detail

namespace {
detail::ClockParts PartsOf(const platform::TimeSpan& span) {
  return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}
}  // namespace

std::string TimeSpanExtensions::ToStringColon(platform::TimeSpan span, eTimeSpanFlag timeMask) {
  return detail::ColonText(PartsOf(span), timeMask, [&](const char* format, bool withDays) {
    // DHMSFormat reads the day count as item 0 and the span as item 1; the other formats read the
    // span as item 0.
    auto text = withDays ? platform::Format(format, span.Days(), span) : platform::Format(format, span);
    return text ? *text : std::string();
  });
}

std::string TimeSpanExtensions::ToString(platform::TimeSpan span, eTimeSpanFlag timeMask, int displayUnit) {
  return detail::WordText(PartsOf(span), timeMask, displayUnit);
}

bool TimeSpanExtensions::AppendTime(std::string& builder, int time, std::string_view timekey) {
  if (!builder.empty()) builder += ' ';
  builder += platform::ToString(time);
  builder += ' ';
  builder += LocalizeHook::Localize(timekey);
  return true;
}

bool TimeSpanExtensions::AppendTime(std::string& builder, int time, std::string_view timekey, eTimeSpanFlag timeMask,
                                    eTimeSpanFlag timeFlag, int& written, int displayUnit) {
  // A unit that is not due returns true so the loop goes on to smaller ones. Zeros are skipped
  // until an item has been counted: 1 day 0 hours 5 minutes with displayUnit 2 gives the day and 0
  // hours, then stops.
  if (!Util::HasBit(static_cast<int>(timeMask), static_cast<int>(timeFlag)) || (time <= 0 && written <= 0)) {
    return true;
  }
  AppendTime(builder, time, timekey);
  // Without a limit written stays 0, so zero units are skipped throughout: the same span gives the
  // day and the 5 minutes.
  if (displayUnit <= 0) return true;
  ++written;
  return written < displayUnit;
}

}  // namespace Zindle
