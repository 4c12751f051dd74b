#pragma once
// The sample's language: the framework's own (Core) texts, in the framework
// language, which follows the sample system record's language.
#include <string>
#include <string_view>

#include "framework/singletons/Singleton.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle::Demo {

class ExampleLocalizeManager : public Singleton<ExampleLocalizeManager> {
 public:
  // The framework language from the sample records (nothing calls it).
  void Initialize();
  // The framework's text for the key; "" without it.
  static std::string Localize(std::string_view key);
  // The framework language and the sample system record's language both.
  void ChangeLanguage(platform::SystemLanguage language);
};

}  // namespace Zindle::Demo
