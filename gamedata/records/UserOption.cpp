/*
 * Sets and copies the player's options; the switches are off in a newly constructed record, so
 * their first-start value of on comes from Initialize.
 */
#include "gamedata/records/UserOption.h"

#include "platform/core/Application.h"

void UserOption::Initialize() {
  systemLanguage = platform::Application::systemLanguage();
  isPush = true;
  isSFX = true;
  isBGM = true;
  isVibration = true;
}

void UserOption::Import(UserData::IUserData* data) {
  auto* other = dynamic_cast<UserOption*>(data);
  if (!other) return;
  systemLanguage = other->systemLanguage;
  isPush = other->isPush;
  isSFX = other->isSFX;
  isBGM = other->isBGM;
  isVibration = other->isVibration;
}
