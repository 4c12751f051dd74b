/*
 * Turns layer names into numbers and masks through the current world's LayerSettings, so results
 * depend on which world is current.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/World.h"
#include "platform/physics/LayerSettings.h"

namespace platform {

int LayerMask::NameToLayer(std::string_view name) { return LayerSettings::Current().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return LayerSettings::Current().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  const LayerSettings& settings = LayerSettings::Current();
  // Unsigned so that layer 31 can set the top bit; layers 2 and 4 give 4 | 16 = 20.
  unsigned mask = 0;
  for (std::string_view name : names)
    if (int layer = settings.NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

}  // namespace platform
