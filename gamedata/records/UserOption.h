#pragma once
// UserOption: the saved record "Option": the chosen language (the engine's
// system-language number) and the push, sound-effect, music and vibration
// switches, all on at first start.
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "platform/core/SystemLanguage.h"

class UserOption : public UserData::UserDataRecord<UserOption> {
 public:
  platform::SystemLanguage systemLanguage = platform::SystemLanguage::English;
  bool isPush = false;
  bool isSFX = false;
  bool isBGM = false;
  bool isVibration = false;

  // First start: the device's language, every switch on.
  void Initialize() override;
  void OnStart() override {}
  void OnEmpty() override {}
  // Copies the five fields of another UserOption.
  void Import(UserData::IUserData* data) override;
};
ZCLASS(UserOption, UserData::UserDataBase, FIELDS(systemLanguage, isPush, isSFX, isBGM, isVibration))
