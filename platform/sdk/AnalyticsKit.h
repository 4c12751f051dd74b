#pragma once
// The analytics kit of one world: an asynchronous dependency check (answer in a
// later frame) makes it ready when Available; then events and user properties go
// as JSON lines to <dataDirectory>/analytics.jsonl. Earlier ones are dropped.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/OwnerBound.h"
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
  static AnalyticsKit& Of(World& world);
  static AnalyticsKit& Current();

  AnalyticsKitSettings settings;

  // The callback may name its owner: {this, &T::OnDependencies}; dropped once it is gone.
  void CheckAndFixDependenciesAsync(OwnerBound<void(DependencyStatus)> callback);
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
