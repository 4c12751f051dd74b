/*
 * Keeps a component registered with its world's room client while it is enabled.
 */
#include "platform/room/RoomCallbacks.h"

#include "platform/core/World.h"
#include "platform/room/RoomClient.h"

namespace platform::room {

void RoomCallbacksBehaviour::OnEnable() {
  if (World* w = world()) RoomClient::Of(*w).AddCallbackTarget(this);
}

void RoomCallbacksBehaviour::OnDisable() {
  // Looks the client up without Of(), which would attach one just to unregister.
  if (World* w = world())
    if (RoomClient* client = w->FindSlot<RoomClient>()) client->RemoveCallbackTarget(this);
}

}  // namespace platform::room
