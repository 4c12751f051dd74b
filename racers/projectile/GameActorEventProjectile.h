#pragma once
// The shot state: added with a projectile row's key, it throws that row's
// projectile once at its entry and removes itself at once. The projectile is
// created at the shooter's position under the shooter's parent (through the
// room service with the shooter's view id, or locally when the row says so)
// and thrown at the shooter's own position: a Straight one stays as a trap, a
// Howitzer rises and falls on the spot, a None acts at once; only spawners
// aim their children elsewhere.
#include <string>

#include "racers/actor/GameActorEventState.h"

class Projectile;

class GameActorEventProjectile : public GameActorEventState {
 public:
  static constexpr const char* kFolder = "Projectile/";

  std::string projectileKey;

  // One string: the projectile row's key.
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  // The thrown projectile; null when the row is missing or names no template,
  // nothing was made or the template has no Projectile.
  Projectile* OnShotProjectile();
};

// The shot state units use; it behaves as its base.
class GameUnitEventProjectile : public GameActorEventProjectile {};
