#pragma once
// A player of the current room as this client knows it: actor number, user
// id, nickname, local and master flags, and the locally cached custom
// property table (shared by reference, mutable by the game before any
// confirmation). Players are handed out as shared pointers, so a snapshot
// kept by the game stays valid after the player has left.
#include <any>
#include <memory>
#include <string>

#include "platform/room/Value.h"

namespace platform::room {

class RoomClient;
struct ClientLink {
  RoomClient* client = nullptr;
};

class Player {
 public:
  int actorNumber() const { return actorNumber_; }
  const std::string& userId() const { return userId_; }
  const std::string& nickName() const { return nickName_; }
  bool IsLocal() const { return isLocal_; }
  bool IsMasterClient() const { return isMasterClient_; }

  PropertyTable& CustomProperties() { return *customProperties_; }
  const PropertyTable& CustomProperties() const { return *customProperties_; }
  // The same table, for holders that keep it beyond the player.
  const std::shared_ptr<PropertyTable>& CustomPropertiesShared() const { return customProperties_; }

  // Merges `props` (a null value removes its key) and sends them to the room;
  // false when nothing could be sent. Without `expected` the local cache takes
  // the values at once; with it, only when the server confirms that every
  // expected key held its value (a null expectation: the key is absent).
  // Outside a room the local player's table is only changed locally and goes
  // with the next join.
  bool SetCustomProperties(const PropertyTable& props, const PropertyTable& expected = {});

  // Free slot for the game (the engine's tag object).
  std::any tagObject;

  std::string ToString() const;

 private:
  friend class RoomClient;
  int actorNumber_ = -1;
  std::string userId_, nickName_;
  bool isLocal_ = false;
  bool isMasterClient_ = false;
  std::shared_ptr<PropertyTable> customProperties_ = std::make_shared<PropertyTable>();
  std::weak_ptr<ClientLink> link_;
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace platform::room
