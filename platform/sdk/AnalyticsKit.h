#pragma once
// The analytics kit of one world. A dependency check answers asynchronously
// (on the main thread, in a later frame) with a status; once it reported
// Available the kit is ready and writes every event and user property as a
// JSON line to <dataDirectory>/analytics.jsonl. Before that, events are
// dropped with a warning. The status the check finds is set by `settings`.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/KitParameter.h"

namespace platform {

class World;

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

struct AnalyticsKitSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  int latencyFrames = 1;
};

class AnalyticsKit {
 public:
  static AnalyticsKit& Get(World& world);
  static AnalyticsKit& Get();

  AnalyticsKitSettings settings;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> callback);
  bool IsReady() const { return ready_; }

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<KitParameter>& parameters);
  void SetUserProperty(const std::string& name, const std::string& property);

  std::filesystem::path file() const;

 private:
  void Write(JsonValue line);

  World* world_ = nullptr;
  bool ready_ = false;
};

}  // namespace platform
