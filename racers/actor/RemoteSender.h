#pragma once
// Who sent a remote call or stream value, as the networked racer objects
// check it: only the player who controls a view now may change what it shows.
#include <string>

#include "platform/room/NetworkView.h"

namespace racers {

// The sender is the player who controls `view` now.
inline bool SentByController(const platform::room::NetworkView* view, const platform::room::NetworkMessageInfo& info) {
  if (!view || !info.Sender) return false;
  platform::room::PlayerPtr controller = view->owner();
  return controller && controller->actorNumber() == info.Sender->actorNumber();
}

// The sender for a refusal's log line.
inline std::string SenderText(const platform::room::NetworkMessageInfo& info) {
  return info.Sender ? "actor " + std::to_string(info.Sender->actorNumber()) : "an unknown sender";
}

}  // namespace racers
