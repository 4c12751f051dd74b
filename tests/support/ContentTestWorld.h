#pragma once
// A test world whose content folder is a temp directory the test fills with
// template and asset files (Write("Resources/Prefab/Coin.prefab.json", ...)),
// for cases the game's content does not have.
#include <filesystem>
#include <fstream>
#include <string>

#include "TestWorld.h"

namespace test {

class ContentTestWorld {
 public:
  ContentTestWorld() : world_(Options()), scope_(world_) {}

  platform::World& world() { return world_; }
  platform::World* operator->() { return &world_; }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = content_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  platform::WorldOptions Options() {
    platform::WorldOptions o = test::OptionsFor(data_.path());
    o.contentDirectory = content_.path();
    return o;
  }

  test::TempDir data_;
  test::TempDir content_;
  platform::World world_;
  platform::World::Scope scope_;
};

}  // namespace test
