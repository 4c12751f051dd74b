#pragma once
// UserNetwork: the saved record "Network": what the device needs to log in
// again (its id, the backend account id it logged in with, the display name).
#include <string>

#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"

namespace UserData {

class UserNetwork : public UserDataRecord<UserNetwork> {
 public:
  std::string deviceID;
  std::string displayName;
  std::string playfabId;

  // First start: the device id.
  void Initialize() override;
  void OnStart() override {}
  void OnEmpty() override {}
  // Copies the three fields of another UserNetwork; anything else changes nothing.
  void Import(IUserData* data) override;

  // The device's unique id; where the device has none ("n/a"), a new random
  // GUID on every call.
  static std::string GetDeviceID();
};
ZCLASS(UserNetwork, UserData::UserDataBase, FIELDS(deviceID, displayName, playfabId))

}  // namespace UserData
