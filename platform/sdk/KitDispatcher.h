#pragma once
// The per-world queue through which every kit and the backend client answer:
// a callback posted now runs on the world's main thread at the end of a later
// frame (after the frame's EndOfFrame hooks of lower order), never before
// anything posted earlier, so answers keep their request order. Each callback
// runs through World::Guard. Pending callbacks die with the world.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/core/World.h"

namespace platform {

class KitDispatcher {
 public:
  static KitDispatcher& Get(World& world = World::Current());

  KitDispatcher() = default;
  ~KitDispatcher();
  KitDispatcher(const KitDispatcher&) = delete;
  KitDispatcher& operator=(const KitDispatcher&) = delete;

  // Runs `callback` at the end of the frame `latencyFrames` (at least 1)
  // frames after the current one, or later when earlier work is due later.
  // `source` names the kit in error lines.
  void Post(std::string source, int latencyFrames, std::function<void()> callback);
  std::size_t pending() const { return queue_.size(); }

 private:
  struct Item {
    int64_t dueFrame;
    std::string source;
    std::function<void()> callback;
  };
  void Attach(World& world);
  void Deliver();

  World* world_ = nullptr;
  World::HookId hook_ = 0;
  std::deque<Item> queue_;
};

}  // namespace platform
