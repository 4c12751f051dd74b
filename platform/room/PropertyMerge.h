#pragma once
// How a property change lands in a cached table, shared by the room client's
// parts: a null value removes the key, any other sets it.
#include "platform/room/Value.h"

namespace platform::room {

inline void MergeInto(PropertyTable& into, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNull())
      into.erase(key);
    else
      into[key] = value;
  }
}

}  // namespace platform::room
