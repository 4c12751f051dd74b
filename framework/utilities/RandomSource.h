#pragma once
// The random draws of the framework's helpers, per world: the engine's shared
// generator (World::random()) and the separate clock-seeded generators of the
// collection-extension classes. Each can be replaced per world (tests script
// exact draws); replacing with null restores the default.
#include <memory>

namespace Zindle {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Range(float min, float max) = 0;  // both ends possible
  virtual int Range(int min, int max) = 0;        // max excluded (min when equal)

  enum class Owner { Engine, ArrayExtensions, ListExtensions, DictionayExtensions };

  // The current world's source for `owner`; the extension classes' defaults are
  // created on first use, seeded from the clock.
  static RandomSource& Of(Owner owner);
  static RandomSource& Engine() { return Of(Owner::Engine); }
  static void Replace(Owner owner, std::unique_ptr<RandomSource> source);
};

}  // namespace Zindle
