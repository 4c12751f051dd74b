/*
 * Fills a fresh system record from the device clock and language, the latter mapped onto eight
 * languages.
 */
#include "samples/data/ExampleUserSystem.h"

#include "platform/core/Application.h"

namespace Zindle::UserData {

using platform::SystemLanguage;

void ExampleUserSystem::InitData() {
  startTime = platform::Device::Now();
  version = 0;
  systemLanguage = ReduceLanguage(platform::Application::systemLanguage());
}

// The listed cases share one return of the input; English needs no case, as the default already
// gives it.
SystemLanguage ExampleUserSystem::ReduceLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Japanese:
    case SystemLanguage::Korean:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish:
    case SystemLanguage::ChineseTraditional: return language;
    default: return SystemLanguage::English;
  }
}

}  // namespace Zindle::UserData
