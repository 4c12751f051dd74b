#pragma once
// A 32-bit set of physics layers, with the engine's name lookups on the
// current world's layer table (LayerSettings). NameToLayer answers -1 for an
// unknown name; GetMask skips unknown names.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer & 1u) != 0;
  }

  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
};

}  // namespace platform
