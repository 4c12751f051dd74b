#pragma once
// The tweens of one world (TweenManager::Of(world)): owns every tween not in a
// sequence and advances each once a frame (AfterUpdate, after the routines) on
// scaled or unscaled time; one made during a frame first moves in the next.
// When the world goes every tween is killed. Main thread only.
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace platform {

inline constexpr int kTweensHookOrder = 300;

class TweenManager {
 public:
  static TweenManager& Of(World& world);
  static TweenManager& Current();

  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A new core of type C, playing, owned by this manager.
  template <class C>
  std::shared_ptr<C> Create() {
    auto core = std::make_shared<C>();
    Add(core);
    return core;
  }
  void Add(std::shared_ptr<detail::TweenCore> core);

  // Top-level tweens and sequences whose target is `target`; each returns how
  // many it killed. complete = true first brings each to its end.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  std::vector<Tween> TweensOf(const void* target) const;
  // Any active tween of the target that is still playing.
  bool IsTweening(const void* target) const;
  int activeCount() const;

  World* world() const { return world_; }
  void Update();

 private:
  void Attach(World& world);
  void Compact();

  World* world_ = nullptr;
  World::HookId hook_ = 0;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  int updating_ = 0;
};

}  // namespace platform
