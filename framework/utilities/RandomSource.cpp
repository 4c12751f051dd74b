/*
 * Hands out a world's random generators from a table indexed by owner. Of finds the current
 * world's entry and, when it is empty, builds the default there: a pass-through to the world's own
 * generator for Engine, a separate one for any other owner. Replace overwrites an entry, and a
 * null one is rebuilt by the next Of.
 */
#include "framework/utilities/RandomSource.h"

#include <array>
#include <cstddef>

#include "platform/core/SystemRandom.h"
#include "platform/core/World.h"

namespace Zindle {

namespace {

class EngineSource final : public RandomSource {
 public:
  explicit EngineSource(platform::World& world) : world_(world) {}
  float Range(float min, float max) override { return world_.random().Range(min, max); }
  int Range(int min, int max) override { return world_.random().Range(min, max); }

 private:
  platform::World& world_;
};

// The C# System.Random of a helper class: Next(n) for integers, NextDouble
// scaled for floats.
class SystemSource final : public RandomSource {
 public:
  float Range(float min, float max) override { return min + static_cast<float>(random_.NextDouble()) * (max - min); }
  int Range(int min, int max) override { return random_.Next(min, max); }

 private:
  platform::SystemRandom random_;
};

struct Sources {
  std::array<std::unique_ptr<RandomSource>, 4> bySlot;
};

}  // namespace

RandomSource& RandomSource::Of(Owner owner) {
  platform::World& world = platform::World::Current();
  std::unique_ptr<RandomSource>& slot = world.Slot<Sources>().bySlot[static_cast<std::size_t>(owner)];
  if (!slot) {
    if (owner == Owner::Engine) {
      slot = std::make_unique<EngineSource>(world);
    } else {
      slot = std::make_unique<SystemSource>();
    }
  }
  return *slot;
}

// The previous source is destroyed here, so a reference kept from an earlier Of call must not be
// used afterwards.
void RandomSource::Replace(Owner owner, std::unique_ptr<RandomSource> source) {
  platform::World::Current().Slot<Sources>().bySlot[static_cast<std::size_t>(owner)] = std::move(source);
}

}  // namespace Zindle
