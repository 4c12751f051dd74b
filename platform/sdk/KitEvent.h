#pragma once
// A kit event games subscribe to (the engine's `event Action<...>`): handlers
// are added and removed by id and called in the order added. A handler
// removed while the event is being raised is not called any more; one added
// meanwhile waits for the next raise. A handler bound to an owner
// (Add({this, &T::OnLoaded})) is dropped once the owner is gone; ownerless
// ones stay until removed. Each call runs through World::Guard.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/OwnerBound.h"
#include "platform/core/World.h"

namespace platform {

template <class... Args>
class KitEvent {
 public:
  using Handler = OwnerBound<void(Args...)>;
  using Id = uint64_t;

  Id Add(Handler handler) {
    Prune();
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { handlers_.clear(); }
  // Handlers that would still be called.
  std::size_t count() const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.handler.owner().alive(); }));
  }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = handlers_;
    for (Entry& entry : snapshot) {
      bool present = std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.id == entry.id; });
      if (!present || !entry.handler) continue;
      World* world = World::CurrentOrNull();
      if (world) {
        world->Guard("kit event", entry.handler.owner().object(), [&] { entry.handler(args...); });
      } else {
        entry.handler(args...);
      }
    }
    Prune();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  // Handlers whose owner is gone are never called again.
  void Prune() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler.owner().alive(); });
  }

  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};

}  // namespace platform
