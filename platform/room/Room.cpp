/*
 * Changes to the cached room are handed to the client behind link_, and the answer is false when
 * that link or its client is gone. The flag setters write the cache first, so a false from the
 * send leaves the new value in place.
 */
#include "platform/room/Room.h"

#include "platform/room/Protocol.h"
#include "platform/room/RoomClient.h"

namespace platform::room {

bool Room::SendFlags(uint8_t mask) {
  auto link = link_.lock();
  if (!link || !link->client) return false;
  return link->client->SendRoomFlags(mask);
}

bool Room::SetMaxPlayers(int maxPlayers) {
  // A negative limit is refused before the cache is touched; 0 passes.
  if (maxPlayers < 0) return false;
  maxPlayers_ = maxPlayers;
  return SendFlags(SetRoomFlagsMsg::MaxPlayers);
}

bool Room::SetIsOpen(bool open) {
  isOpen_ = open;
  return SendFlags(SetRoomFlagsMsg::Open);
}

bool Room::SetIsVisible(bool visible) {
  isVisible_ = visible;
  return SendFlags(SetRoomFlagsMsg::Visible);
}

bool Room::SetCustomProperties(const PropertyTable& props, const PropertyTable& expected) {
  auto link = link_.lock();
  if (!link || !link->client) return false;
  return link->client->SendRoomProperties(props, expected);
}

PlayerPtr Room::GetPlayer(int actorNumber) const {
  auto it = players_.find(actorNumber);
  return it == players_.end() ? nullptr : it->second;
}

std::string Room::ToString() const {
  // Two players, a limit of 4 and a closed room give "2/4 closed" after the name.
  return "Room '" + name_ + "' " + std::to_string(players_.size()) + "/" + std::to_string(maxPlayers_) +
         (isOpen_ ? "" : " closed") + (isVisible_ ? "" : " hidden") + " " + platform::room::ToString(customProperties_);
}

}  // namespace platform::room
