// RoomClient: room and player properties, and the room's flags.
#include "platform/room/RoomClient.h"

#include "platform/room/PropertyMerge.h"

namespace platform::room {

bool RoomClient::SendRoomProperties(const PropertyTable& props, const PropertyTable& expected) {
  if (!room_ || props.empty()) return false;
  if (room_->offline_) {
    MergeInto(room_->customProperties_, props);
    Defer(
        [this, props] { Emit("OnRoomPropertiesUpdate", [&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(props); }); });
    return true;
  }
  if (!InRoom()) return false;
  if (expected.empty()) MergeInto(room_->customProperties_, props);  // checked writes wait for the server
  return Send(SetRoomPropertiesMsg{props, expected});
}

bool RoomClient::SendPlayerProperties(Player& player, const PropertyTable& props, const PropertyTable& expected) {
  if (props.empty()) return false;
  if (!room_) {
    if (!player.isLocal_) return false;
    MergeInto(*player.customProperties_, props);  // goes with the next join
    return true;
  }
  PlayerPtr target = player.isLocal_ ? local_ : room_->GetPlayer(player.actorNumber_);
  if (!target || target.get() != &player) return false;
  if (room_->offline_) {
    MergeInto(*player.customProperties_, props);
    Defer([this, target, props] {
      Emit("OnPlayerPropertiesUpdate", [&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(target, props); });
    });
    return true;
  }
  if (!InRoom()) return false;
  if (expected.empty()) MergeInto(*player.customProperties_, props);
  return Send(SetPlayerPropertiesMsg{player.actorNumber_, props, expected});
}

bool RoomClient::SendRoomFlags(uint8_t mask) {
  if (!room_) return false;
  if (room_->offline_) return true;
  if (!InRoom()) return false;
  return Send(SetRoomFlagsMsg{mask, room_->isOpen_, room_->isVisible_, room_->maxPlayers_});
}

}  // namespace platform::room
