/*
 * Resolves the layer names to numbers on the first request in a world and answers later ones from
 * that world's slot.
 */
#include "gamedata/common/Layer.h"

#include <array>

#include "platform/core/World.h"
#include "platform/physics/LayerSettings.h"

namespace {

// The numbers of one world, looked up once.
struct LayerNumbers {
  bool looked = false;
  // The size is a literal, so a new Index entry needs it raised along with Count.
  std::array<int, 14> numbers{};
};

}  // namespace

// The unsigned shift keeps bit 31 well defined; layer 8 gives 256.
int Layer::MaskOf(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

int Layer::Number(Index index) {
  // Must follow the order of Index, which picks the entry: Wall is 10, and so is NAME_WALL's
  // place.
  static constexpr std::array<const char*, Count> kNames = {
      NAME_IGNORERAYCAST, NAME_UI,          NAME_MINIMAP,         NAME_UNIT,       NAME_ALLY, NAME_OPPONENT,
      NAME_AIALLY,        NAME_ENTITY_ALLY, NAME_ENTITY_OPPONENT, NAME_UNIT_GOAST, NAME_WALL, NAME_ENTITY,
      NAME_PEACOCK,       NAME_GROUND};
  LayerNumbers& slot = platform::World::Current().Slot<LayerNumbers>();
  if (!slot.looked) {
    slot.looked = true;
    const platform::LayerSettings& settings = platform::LayerSettings::Current();
    for (int i = 0; i < Count; ++i)
      slot.numbers[static_cast<size_t>(i)] = settings.NameToLayer(kNames[static_cast<size_t>(i)]);
  }
  return slot.numbers[static_cast<size_t>(index)];
}
