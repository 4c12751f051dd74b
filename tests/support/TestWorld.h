#pragma once
// A fresh world for one test, on its own temporary data directory, current
// for the test's scope. Content is read from the source tree's content/.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/World.h"

namespace test {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zindle-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
