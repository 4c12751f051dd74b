/*
 * Obtains, stores and copies the device's login identity; Initialize keeps the id in the record,
 * because a drawn id differs on each call and only the stored one stays the same.
 */
#include "gamedata/records/UserNetwork.h"

#include <charconv>
#include <cstdint>

#include "platform/core/Application.h"
#include "platform/core/Guid.h"
#include "platform/sdk/Crypto.h"

namespace UserData {

void UserNetwork::Initialize() { deviceID = GetDeviceID(); }

void UserNetwork::Import(IUserData* data) {
  auto* other = dynamic_cast<UserNetwork*>(data);
  if (!other) return;
  deviceID = other->deviceID;
  displayName = other->displayName;
  playfabId = other->playfabId;
}

std::string UserNetwork::GetDeviceID() {
  const std::string& id = platform::SystemInfo::deviceUniqueIdentifier();
  if (id != "n/a") return id;
  // The login id of the device: drawn from the secure generator, never guessable.
  const std::string hex = platform::Crypto::RandomHex(16);
  // The 32 hex digits fill two 64-bit halves, 16 digits each, which FromRandomBits turns into a
  // GUID.
  uint64_t high = 0, low = 0;
  std::from_chars(hex.data(), hex.data() + 16, high, 16);
  std::from_chars(hex.data() + 16, hex.data() + 32, low, 16);
  return platform::Guid::FromRandomBits(high, low).ToString();
}

}  // namespace UserData
