#pragma once
// The last lines one world logged, for reports of what went wrong. Installed
// as a handler on the world's log, so it sees every line whatever a test's own
// LogCapture does, and keeps at most `capacity` of them, oldest first. It must
// not outlive its world.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
class World;
}

namespace harness {

class LogTail {
 public:
  LogTail(platform::World& world, size_t capacity);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  // "Warning: text", oldest first.
  std::vector<std::string> Lines() const;
  size_t capacity() const { return capacity_; }

 private:
  platform::World& world_;
  size_t capacity_;
  uint64_t handlerId_ = 0;
  std::deque<std::string> lines_;
};

}  // namespace harness
