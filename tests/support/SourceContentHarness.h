#pragma once
// Game-harness worlds on the source tree's content/ with an in-memory backend:
// the set-up most game tests start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "GameHarness.h"

namespace test {

inline std::filesystem::path SourceContentDirectory() { return std::filesystem::path(ZINDLE_SOURCE_DIR) / "content"; }

// The started worlds, or null after failing the test with the reason.
inline std::unique_ptr<harness::GameHarness> StartOnSourceContent(std::vector<harness::WorldSpec> worlds) {
  harness::HarnessOptions o;
  o.worlds = std::move(worlds);
  o.contentDirectory = SourceContentDirectory();
  auto started = harness::GameHarness::Start(std::move(o));
  if (!started) {
    ADD_FAILURE() << started.message();
    return nullptr;
  }
  return std::move(*started);
}

}  // namespace test
