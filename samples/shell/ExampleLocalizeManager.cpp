/*
 * Passes text lookups to ZindleContext and keeps its language in step with the sample system
 * record. Initialize copies the record's language to the context, while ChangeLanguage writes the
 * new one to both.
 */
#include "samples/shell/ExampleLocalizeManager.h"

#include "framework/settings/ZindleContext.h"
#include "samples/data/ExampleUserDataManager.h"

namespace Zindle::Demo {

using UserData::ExampleUserDataManager;

void ExampleLocalizeManager::Initialize() {
  if (UserData::ExampleUserSystem* system = ExampleUserDataManager::System()) {
    ZindleContext::SetSystemLanguage(system->systemLanguage);
  }
}

std::string ExampleLocalizeManager::Localize(std::string_view key) {
  ZindleContext* context = ZindleContext::Instance();
  return context ? context->Localize(ZindleUser::Core, key) : std::string();
}

void ExampleLocalizeManager::ChangeLanguage(platform::SystemLanguage language) {
  ZindleContext::SetSystemLanguage(language);
  // Without a system record the framework language still changes, but the choice is not recorded.
  if (UserData::ExampleUserSystem* system = ExampleUserDataManager::System()) system->systemLanguage = language;
}

}  // namespace Zindle::Demo
