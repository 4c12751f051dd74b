/*
 * Sends a player's property changes through the weakly linked client, failing once that client is
 * gone, and formats a player for logs.
 */
#include "platform/room/Player.h"

#include "platform/room/RoomClient.h"

namespace platform::room {

bool Player::SetCustomProperties(const PropertyTable& props, const PropertyTable& expected) {
  auto link = link_.lock();
  if (!link || !link->client) return false;
  return link->client->SendPlayerProperties(*this, props, expected);
}

// Actor 3 named x, local and master, reads #3 'x' (local) (master).
std::string Player::ToString() const {
  return "#" + std::to_string(actorNumber_) + " '" + nickName_ + "'" + (isLocal_ ? " (local)" : "") +
         (isMasterClient_ ? " (master)" : "");
}

}  // namespace platform::room
