#pragma once
// The physics layers of one world: names of layers 0-31 and the pairs that
// start out not colliding. Built-ins (Default 0, TransparentFX 1, Ignore Raycast
// 2, Water 4, UI 5) always exist; the project's come from
// content/ProjectSettings/Layers.json on first use (a bad file is logged).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class World;

class LayerSettings {
 public:
  static constexpr int kLayerCount = 32;

  // The settings of `world`, loaded on first use.
  static LayerSettings& Of(World& world);
  static LayerSettings& Current();

  // -1 when no layer has that name (case-sensitive).
  int NameToLayer(std::string_view name) const;
  // "" for an unnamed layer or a number outside 0-31.
  const std::string& LayerToName(int layer) const;
  // Bit b of ignoredWith(a) is set when layers a and b start out not colliding.
  uint32_t ignoredWith(int layer) const;

  // Replaces the table with the built-ins plus what `file` declares.
  void Load(const std::filesystem::path& file);

  static std::filesystem::path FileIn(const std::filesystem::path& contentDirectory);

 private:
  void ResetToBuiltIns();

  std::array<std::string, kLayerCount> names_;
  std::array<uint32_t, kLayerCount> ignored_{};
  bool loaded_ = false;
};

}  // namespace platform
