/*
 * Starts the kit's dependency check, records its answer, and hands events and user properties
 * straight to the kit without testing IsInitialized first.
 */
#include "framework/services/AnalyticsServiceManager.h"

namespace Zindle {

void AnalyticsServiceManager::Initialize() {
  // The kit answers on the main thread in a later frame.
  platform::AnalyticsKit::Current().CheckAndFixDependenciesAsync({this, &AnalyticsServiceManager::OnDependencies});
}

void AnalyticsServiceManager::OnDependencies(platform::DependencyStatus status) {
  // Stored before InitializeService runs, so an override already sees IsInitialized return true.
  // Any other status is kept too, but starts nothing.
  dependencyStatus = status;
  if (status == platform::DependencyStatus::Available) InitializeService();
}

void AnalyticsServiceManager::SendEvent(const std::string& eventName,
                                        const std::vector<platform::KitParameter>& parameters) {
  platform::AnalyticsKit::Current().LogEvent(eventName, parameters);
}

void AnalyticsServiceManager::SendEvent(const std::string& eventName) {
  platform::AnalyticsKit::Current().LogEvent(eventName);
}

void AnalyticsServiceManager::SetUserProperty(const std::string& name, const std::string& property) {
  platform::AnalyticsKit::Current().SetUserProperty(name, property);
}

}  // namespace Zindle
