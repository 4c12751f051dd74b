#pragma once
// NetworkDatas: the transient login state on the data root's network side:
// the backend identity of the logged-in player, linked-account flags, the
// player's country, whether the records came from the backend, and the last
// server state read. Rebuilt at every start, never saved.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/CountryCode.h"
#include "platform/core/Class.h"

namespace UserData {

// The server state the backend reports: a maintenance window (Unix
// milliseconds) and the oldest app versions still allowed.
class NetworkServerState {
 public:
  bool close = false;
  int64_t scTime = 0;
  int64_t ecTime = 0;
  std::string aosV;
  std::string iosV;
};
ZCLASS(NetworkServerState, FIELDS(close, scTime, ecTime, aosV, iosV))

class NetworkMain {
 public:
  std::string playFabId;
  std::string entityId;
  std::string entityType;
  bool isGoogleAccount = false;
  bool isAppleAccount = false;
  bool isFacebookAccount = false;
  platform::CountryCode countryCode = platform::CountryCode::AF;
  bool isUserData = false;
  std::map<std::string, std::string> entityFileJson;  // unused
  std::shared_ptr<NetworkServerState> serverState;    // null before the first read

  bool IsLogin() const { return !playFabId.empty() && !entityId.empty() && !entityType.empty(); }
  bool IsUserData() const { return isUserData; }
  void SetUserData() { isUserData = true; }
  void SetServerState(std::shared_ptr<NetworkServerState> state) { serverState = std::move(state); }
  // "G", one to five capital letters, five digits (00001 to 99999), each part
  // drawn uniformly with the engine's generator.
  static std::string CreateGuestNick();
};

class NetworkCach {
 public:
  int32_t trophy = 0;  // unused
};

class NetworkDatas {
 public:
  NetworkMain main;
  NetworkCach cach;
};

}  // namespace UserData
