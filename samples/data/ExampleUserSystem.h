#pragma once
// The sample's system record ("system"): when the records were first made, a
// version number and the chosen language, stored as the engine's number.
#include "framework/serialisation/SerializeDateTime.h"
#include "platform/core/Class.h"
#include "platform/core/SystemLanguage.h"
#include "samples/data/ExampleUserDataBase.h"

namespace Zindle::UserData {

class ExampleUserSystem : public ExampleUserDataBase {
 public:
  SerializeDateTime startTime;
  int version = 0;
  platform::SystemLanguage systemLanguage{};

  // Now, 0 and the device language reduced to the sample's languages.
  void InitData() override;
  // Carries the saved start time, version and language over a reload.
  void Copy(const IUserData* other) override {
    const auto* saved = dynamic_cast<const ExampleUserSystem*>(other);
    if (saved == nullptr) return;
    startTime = saved->startTime;
    version = saved->version;
    systemLanguage = saved->systemLanguage;
  }

  // French, German, Japanese, Korean, Portuguese, Spanish and traditional
  // Chinese stay; every other language becomes English.
  static platform::SystemLanguage ReduceLanguage(platform::SystemLanguage language);
};
ZCLASS(ExampleUserSystem, ExampleUserDataBase, FIELDS(startTime, version, systemLanguage))

}  // namespace Zindle::UserData
