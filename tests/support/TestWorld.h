#pragma once
// A fresh world for one test, on its own temporary data directory, current
// for the test's scope. Content is read from the source tree's content/.
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/core/World.h"

namespace test {

inline platform::WorldOptions OptionsFor(const std::filesystem::path& data, std::string name = "test") {
  platform::WorldOptions o;
  o.name = std::move(name);
  o.dataDirectory = data;
#ifdef ZINDLE_SOURCE_DIR
  o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
#endif
  return o;
}

// Owns a temp dir and a world on it; the world is current while this lives.
class TestWorld {
 public:
  explicit TestWorld(std::string name = "test") : world_(OptionsFor(dir_.path(), std::move(name))), scope_(world_) {}
  platform::World& world() { return world_; }
  platform::World* operator->() { return &world_; }
  const std::filesystem::path& dataDir() const { return dir_.path(); }

 private:
  TempDir dir_;  // declared first: removed after the world is gone
  platform::World world_;
  platform::World::Scope scope_;
};

}  // namespace test
