#pragma once
// LobbyTestSettings: what the lobby view's developer test buttons send
// (settings asset "LobbyTestSettings"): a placeholder game-center id, a
// placeholder platform-login token and a server auth code for the account
// link, empty unless a developer puts one in. Never logged.
#include <string>

#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

class LobbyTestSettings : public Zindle::AssetSingleton<LobbyTestSettings> {
 public:
  std::string gameCenterId;
  std::string loginToken;
  std::string serverAuthCode;
};
ZCLASS(LobbyTestSettings, platform::ScriptableObject, FIELDS(gameCenterId, loginToken, serverAuthCode))
