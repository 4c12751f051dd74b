/*
 * Gives each new object its id, from the current world or a shared atomic counter, and its alive
 * flag.
 */
#include "platform/core/Object.h"

#include <atomic>

#include "platform/core/World.h"

namespace platform {
namespace {
std::atomic<int> g_outsideIds{1 << 30};  // objects made outside any world
}  // namespace

Object::Object() : lifeline_(std::make_shared<detail::Lifeline>()) {
  world_ = World::CurrentOrNull();
  instanceId_ = world_ ? world_->NextInstanceId() : ++g_outsideIds;
}

// Refs share ownership of the flag, so they can still read it afterwards.
Object::~Object() { lifeline_->alive = false; }

}  // namespace platform
