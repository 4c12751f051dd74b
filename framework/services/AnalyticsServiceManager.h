#pragma once
// AnalyticsServiceManager: the analytics kit behind a surviving component
// singleton. Initialize starts the kit's dependency check; once it reports
// Available, IsInitialized is true and InitializeService runs once. Events and
// user properties go to the kit.
#include <string>
#include <vector>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/core/Class.h"
#include "platform/sdk/AnalyticsKit.h"

namespace Zindle {

class AnalyticsServiceManager : public MonoSingletonWithCreateDontDestory<AnalyticsServiceManager> {
 public:
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

  void Initialize();
  bool IsInitialized() const { return dependencyStatus == platform::DependencyStatus::Available; }
  void SendEvent(const std::string& eventName, const std::vector<platform::KitParameter>& parameters);
  void SendEvent(const std::string& eventName);
  void SetUserProperty(const std::string& name, const std::string& property);

 protected:
  void OnDependencies(platform::DependencyStatus status);
  // Runs when the kit is ready; nothing here.
  virtual void InitializeService() {}
};
ZCLASS(AnalyticsServiceManager, ZindleBehaviour)

}  // namespace Zindle
