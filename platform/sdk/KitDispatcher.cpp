#include "platform/sdk/KitDispatcher.h"

#include <algorithm>

namespace platform {

KitDispatcher& KitDispatcher::Of(World& world) {
  KitDispatcher& dispatcher = world.Slot<KitDispatcher>();
  if (!dispatcher.world_) dispatcher.Attach(world);
  return dispatcher;
}

KitDispatcher& KitDispatcher::Current() { return Of(World::Current()); }

KitDispatcher::~KitDispatcher() {
  if (world_) world_->RemoveFrameHook(hook_);
}

void KitDispatcher::Attach(World& world) {
  world_ = &world;
  hook_ = world.AddFrameHook(
      FramePhase::EndOfFrame, [this] { Deliver(); }, 1000);
}

void KitDispatcher::Post(std::string source, int latencyFrames, std::function<void()> callback) {
  // frameCount is already the current frame's number inside a frame, and the
  // last frame's between frames: either way at least one more frame must end.
  int64_t due = world_->time().frameCount + std::max(1, latencyFrames);
  int64_t& last = lastDue_[source];
  due = std::max(due, last);
  last = due;
  queue_.emplace(due, Item{std::move(source), std::move(callback)});
}

void KitDispatcher::Deliver() {
  const int64_t frame = world_->time().frameCount;
  // Work posted by a callback is due in a later frame, so this ends.
  while (!queue_.empty() && queue_.begin()->first <= frame) {
    Item item = std::move(queue_.begin()->second);
    queue_.erase(queue_.begin());
    world_->Guard(item.source.c_str(), nullptr, item.callback);
  }
}

}  // namespace platform
