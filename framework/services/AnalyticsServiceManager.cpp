#include "framework/services/AnalyticsServiceManager.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::AnalyticsServiceManager, "Zindle.AnalyticsServiceManager", platform::Component)

namespace Zindle {

void AnalyticsServiceManager::Initialize() {
  platform::Ref<AnalyticsServiceManager> self(this);
  // The kit answers on the main thread in a later frame.
  platform::AnalyticsKit::Get().CheckAndFixDependenciesAsync([self](platform::DependencyStatus status) {
    AnalyticsServiceManager* manager = self.get();
    if (manager == nullptr) return;
    manager->dependencyStatus = status;
    if (status == platform::DependencyStatus::Available) manager->InitializeService();
  });
}

void AnalyticsServiceManager::SendEvent(const std::string& eventName,
                                        const std::vector<platform::KitParameter>& parameters) {
  platform::AnalyticsKit::Get().LogEvent(eventName, parameters);
}

void AnalyticsServiceManager::SendEvent(const std::string& eventName) {
  platform::AnalyticsKit::Get().LogEvent(eventName);
}

void AnalyticsServiceManager::SetUserProperty(const std::string& name, const std::string& property) {
  platform::AnalyticsKit::Get().SetUserProperty(name, property);
}

}  // namespace Zindle
