/*
 * Turns a LogData record into a service event: its key becomes the table's name, its parameters
 * become typed kit values, and the result goes to the service wrappers that exist. Log drives this
 * path, with GetEventName building the name and LogManagerKitParameter filling the parameter list.
 * Purchases and user properties take shorter routes of their own and use no LogData. Nothing is
 * queued here, so an event logged before a wrapper exists does not reach that service later.
 */
#include "gamedata/analytics/LogManager.h"

#include <cstdio>
#include <vector>

#include "framework/services/AnalyticsServiceManager.h"
#include "framework/services/SocialManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/AttributionManager.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Log.h"
#include "platform/sdk/KitParameter.h"
#include "tables/TableAccess.h"

namespace {

// The kit's form of a parameter; false for a kind the kits do not take.
bool LogManagerKitParameter(const ILogParameter& parameter, std::vector<platform::KitParameter>& out) {
  const std::string name = parameter.Name();
  // The casts match the exact template type, so the kinds that LogParameter<>::Create makes get
  // through. A LogParameter<int> built directly matches none of them and returns false.
  if (const auto* text = dynamic_cast<const LogParameter<std::string>*>(&parameter)) {
    out.emplace_back(name, text->Value());
  } else if (const auto* real = dynamic_cast<const LogParameter<double>*>(&parameter)) {
    out.emplace_back(name, real->Value());
  } else if (const auto* integer = dynamic_cast<const LogParameter<int64_t>*>(&parameter)) {
    out.emplace_back(name, integer->Value());
  } else {
    return false;
  }
  return true;
}

std::string LogManagerValueText(const platform::KitValue& value) {
  return platform::PrintJson(platform::KitValueJson(value));
}

}  // namespace

std::string LogManager::GetEventName(const LogData& data) {
  std::string eventName = data.LogName();
  if (!data.GetName().empty()) eventName += "_" + data.GetName();
  // Zero counts as a number; only negatives mean none. With logName "Race", name "Win" and number
  // 3 the result is "Race_Win_03"; number 0 ends in "_00" and 120 in "_120".
  if (data.GetNumber() >= 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", data.GetNumber());
    eventName += std::string("_") + digits;
  }
  return eventName;
}

void LogManager::Log(const LogData& data) {
  // Without a row LogName is empty, and only the suffixes would be left as a name.
  if (!data.TableLogData()) return;
  std::vector<platform::KitParameter> parameters;
  if (data.parameterList) {
    for (const auto& parameter : *data.parameterList) {
      // A parameter without a row would go without a name: it is left out.
      if (parameter && parameter->TableLogParameterData()) LogManagerKitParameter(*parameter, parameters);
    }
  }
  const std::string eventName = GetEventName(data);
  // Comes before the IsEventLog check, so test mode shows events even while sending is off.
  if (GlobalData::IsTestMode()) {
    std::string block = "===================\n" + eventName + "\n===================";
    for (const platform::KitParameter& parameter : parameters) {
      block += "\n" + parameter.name + " : " + LogManagerValueText(parameter.value);
    }
    platform::Debug::Log(block);
  }
  if (!GlobalData::IsEventLog()) return;
  if (Zindle::AnalyticsServiceManager::IsValid()) {
    if (parameters.empty()) {
      Zindle::AnalyticsServiceManager::Instance()->SendEvent(eventName);
    } else {
      Zindle::AnalyticsServiceManager::Instance()->SendEvent(eventName, parameters);
    }
  }
  if (Zindle::SocialManager::IsValid()) Zindle::SocialManager::Instance()->SendEvent(eventName);
  if (AttributionManager::IsValid()) AttributionManager::Instance()->SendEvent(eventName);
}

void LogManager::SendIAP(const platform::Product& product) {
  if (GlobalData::IsEventLog()) AttributionManager::Instance()->SendIAPEvent(product);
}

void LogManager::SetUserProperty() {
  UserData::UserMain* main = Data::User::Main();
  UserData::UserLog* log = Data::User::Log();
  // Both records are needed before the first property goes out, so a missing one sends nothing
  // rather than a partial set.
  if (!main || !log) return;
  SetUserProperty("LP_I_ULV", std::to_string(main->level));
  SetUserProperty("LP_I_CUR_GOLD", std::to_string(main->gold));
  SetUserProperty("LP_I_CUR_TROPHY", std::to_string(main->trophy));
  SetUserProperty("LP_I_PLAY_MINUTE", std::to_string(log->GetPlayTimeMinute()));
}

void LogManager::SetUserProperty(const std::string& key, const std::string& property) {
  const Zindle::Table::TableLogParameterData* row = Zindle::Table::TableAccess::GetTableLogParameterData(key);
  if (!row || !GlobalData::IsEventLog() || !Zindle::AnalyticsServiceManager::IsValid()) return;
  Zindle::AnalyticsServiceManager::Instance()->SetUserProperty(row->name(), property);
}
