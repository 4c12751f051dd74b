/*
 * Turns preference strings into dates and back through JSON, with one reader and one writer shared
 * by both keys. A read that fails at any step falls back to a default SerializeDateTime, so
 * callers see no error.
 */
#include "samples/shell/ExampleGlobalData.h"

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"

namespace Zindle::Demo {

namespace {

SerializeDateTime ReadPreferenceDate(const char* key) {
  // A key that was never written is an ordinary case, so it returns before the warning.
  if (!platform::PlayerPrefs::HasKey(key)) return {};
  const std::string text = platform::PlayerPrefs::GetString(key);
  platform::Result<SerializeDateTime> date = platform::FromJson<SerializeDateTime>(text);
  // Text can parse as JSON and still hold ticks that give no calendar date; making that an error
  // here sends it through the same warning and fallback as a parse failure.
  if (date && !date->ToDateTime()) date = platform::Error{"the ticks lie outside the calendar"};
  if (!date) {
    platform::Debug::LogWarning(std::string("[ExampleGlobalData] ") + key + " is not a date: " + date.message());
    return {};
  }
  return *date;
}

void WritePreferenceDate(const char* key, const SerializeDateTime& time) {
  platform::PlayerPrefs::SetString(key, platform::ToJson(time));
  platform::PlayerPrefs::Save();
}

}  // namespace

SerializeDateTime ExampleGlobalData::CloudSaveTime() { return ReadPreferenceDate(CLOUD_SAVE_TIME); }
void ExampleGlobalData::SetCloudSaveTime(const SerializeDateTime& time) { WritePreferenceDate(CLOUD_SAVE_TIME, time); }
SerializeDateTime ExampleGlobalData::CloudLoadTime() { return ReadPreferenceDate(CLOUD_LOAD_TIME); }
void ExampleGlobalData::SetCloudLoadTime(const SerializeDateTime& time) { WritePreferenceDate(CLOUD_LOAD_TIME, time); }

}  // namespace Zindle::Demo
