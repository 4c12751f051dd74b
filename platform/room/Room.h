#pragma once
// The room this client is in, as cached locally: name, flags, custom
// properties (mutable by the game before any confirmation), players in
// actor-number order and the master client. Owned by the RoomClient; valid
// until the client has left the room (RoomClient::CurrentRoom turns null).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/Player.h"
#include "platform/room/RoomTypes.h"

namespace platform::room {

class Room {
 public:
  const std::string& name() const { return name_; }
  const TypedLobby& lobby() const { return lobby_; }
  bool isOffline() const { return offline_; }

  int PlayerCount() const { return static_cast<int>(players_.size()); }
  int MaxPlayers() const { return maxPlayers_; }
  bool IsOpen() const { return isOpen_; }
  bool IsVisible() const { return isVisible_; }
  // Setters change the cache at once and tell the room; false when not sent.
  bool SetMaxPlayers(int maxPlayers);
  bool SetIsOpen(bool open);
  bool SetIsVisible(bool visible);

  bool AutoCleanUp() const { return autoCleanUp_; }
  const std::vector<std::string>& PropertiesListedInLobby() const { return lobbyKeys_; }

  PropertyTable& CustomProperties() { return customProperties_; }
  const PropertyTable& CustomProperties() const { return customProperties_; }
  // As Player::SetCustomProperties, for the room's table.
  bool SetCustomProperties(const PropertyTable& props, const PropertyTable& expected = {});

  int masterClientId() const { return masterClientId_; }
  // Actor number to player, in actor-number order.
  const std::map<int, PlayerPtr>& Players() const { return players_; }
  PlayerPtr GetPlayer(int actorNumber) const;

  std::string ToString() const;

 private:
  friend class RoomClient;
  bool SendFlags(uint8_t mask);
  std::string name_;
  TypedLobby lobby_;
  bool offline_ = false;
  int maxPlayers_ = 0;
  bool isOpen_ = true, isVisible_ = true;
  bool autoCleanUp_ = true;
  std::vector<std::string> lobbyKeys_;
  PropertyTable customProperties_;
  int masterClientId_ = 0;
  std::map<int, PlayerPtr> players_;
  std::weak_ptr<ClientLink> link_;
};

}  // namespace platform::room
