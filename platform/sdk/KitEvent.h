#pragma once
// A kit event games subscribe to (the engine's `event Action<...>`): handlers
// are added and removed by id and called in the order added. A handler
// removed while the event is being raised is not called any more; one added
// meanwhile waits for the next raise. Each call runs through World::Guard.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace platform {

template <class... Args>
class KitEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { handlers_.clear(); }
  std::size_t count() const { return handlers_.size(); }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = handlers_;
    for (Entry& entry : snapshot) {
      bool present = std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.id == entry.id; });
      if (!present) continue;
      World* world = World::CurrentOrNull();
      if (world) {
        world->Guard("kit event", nullptr, [&] { entry.handler(args...); });
      } else {
        entry.handler(args...);
      }
    }
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};

}  // namespace platform
