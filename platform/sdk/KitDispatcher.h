#pragma once
// The per-world queue through which the kits and the backend client answer: a
// callback runs on the main thread at the end of a later frame, never before
// what its source posted earlier (same-frame ones in posting order), through
// World::Guard. Pending callbacks die with the world.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/core/World.h"

namespace platform {

class KitDispatcher {
 public:
  static KitDispatcher& Of(World& world);
  static KitDispatcher& Current();

  KitDispatcher() = default;
  ~KitDispatcher();
  KitDispatcher(const KitDispatcher&) = delete;
  KitDispatcher& operator=(const KitDispatcher&) = delete;

  // Runs `callback` at the end of the frame `latencyFrames` (at least 1)
  // frames after the current one, or later when the source's earlier work is
  // due later. `source` ("AdsKit") also names the kit in error lines.
  void Post(std::string source, int latencyFrames, std::function<void()> callback);
  std::size_t pending() const { return queue_.size(); }

 private:
  struct Item {
    std::string source;
    std::function<void()> callback;
  };
  void Attach(World& world);
  void Deliver();

  World* world_ = nullptr;
  World::HookId hook_ = 0;
  std::multimap<int64_t, Item> queue_;  // by due frame; equal keys keep insertion order
  std::map<std::string, int64_t> lastDue_;
};

}  // namespace platform
