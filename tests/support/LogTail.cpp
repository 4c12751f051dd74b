/*
 * Keeps a bounded queue of a world's latest log lines, fed by a handler that lives exactly as long
 * as the object.
 */
#include "tests/support/LogTail.h"

#include <algorithm>

#include "platform/core/World.h"

namespace harness {

// At least 1, because with 0 the handler would pop from an empty queue on the first line.
LogTail::LogTail(platform::World& world, size_t capacity) : world_(world), capacity_(std::max<size_t>(capacity, 1)) {
  platform::World::Scope scope(world_);
  handlerId_ =
      platform::Debug::AddLogHandler([this](const std::string& message, const std::string&, platform::LogType type) {
        if (lines_.size() == capacity_) lines_.pop_front();
        lines_.push_back(std::string(platform::LogTypeName(type)) + ": " + message);
      });
}

// The handler captured `this`, so it must be gone before lines_ is.
LogTail::~LogTail() {
  platform::World::Scope scope(world_);
  platform::Debug::RemoveLogHandler(handlerId_);
}

std::vector<std::string> LogTail::Lines() const { return {lines_.begin(), lines_.end()}; }

}  // namespace harness
