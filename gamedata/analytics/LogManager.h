#pragma once
// LogManager: sends analytics events. An event's key and its parameters' keys
// become the names the log tables give them; the event goes, only while the
// build flag IsEventLog is on, to each service whose wrapper exists, in this
// order: the analytics kit (with its parameters), the social kit and the
// attribution kit (the name alone). A key without a log row is dropped, and so
// is a parameter without a parameter row. None of the wrappers is made here.
// In test mode every event is also written to the log as a text block.
#include <string>

#include "framework/singletons/Singleton.h"
#include "gamedata/analytics/LogData.h"
#include "platform/sdk/PurchasingKit.h"

class LogManager : public Zindle::Singleton<LogManager> {
 public:
  static void SendEvent(const LogData& data) { Instance()->Log(data); }
  void Log(const LogData& data);
  // The log row's name, then "_" and the name suffix when there is one, then
  // "_" and the number (at least two digits) when there is one.
  static std::string GetEventName(const LogData& data);
  // The attribution kit's purchase event (its manager made on demand), only
  // while IsEventLog is on.
  static void SendIAP(const platform::Product& product);
  // The player's level, gold, trophies and play minutes as user properties.
  static void SetUserProperty();
  // The analytics user property named by the parameter row of `key`, only
  // with such a row, IsEventLog on and the analytics wrapper there.
  static void SetUserProperty(const std::string& key, const std::string& property);

  void Initialize() {}
  void RenewalDefaultParameter() {}
};
