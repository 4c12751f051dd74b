#pragma once
// Projectile and its kinds: a trap that stays where it is dropped
// (ProjectileStraight thrown at its own position), a straight shot, a lob onto
// a point (ProjectileHowitzer), a burst at once (ProjectileNone). The shooter's
// client moves it, tries contacts by overlap on the action's target mask
// (walls and ground join after a delay when contactCollidee is set), hits what
// it touches directly and then starts the action again around the contact
// point; a Single one ends there. Every other client follows its stream and
// "R5" (taken only from the view's owner), jumping when 10 units or more away.
// At network creation it takes its shooter's side layer (an unregistered
// shooter leaves it) and draws a team-mate's half transparent.
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/render/Renderer.h"
#include "racers/projectile/EntityBehaviour.h"

class Projectile : public EntityBehaviour,
                   public platform::room::INetworkObservable,
                   public platform::room::INetworkInstantiateCallback {
 public:
  ZENUM_IN_CLASS(Type, int32_t, Single = 0, Multi = 1)
  static constexpr float kJumpDistanceSquared = 100.0f;
  static constexpr float kFollowRate = 10.0f;
  static constexpr float kFollowMax = 0.99f;

  Type type = Type::Single;
  float radius = 0.5f;
  platform::Vector3 _offset;
  platform::Ref<platform::Renderer> renderer;
  int shaderPropertyAlpha = 0;
  platform::MaterialPropertyBlock materialPropertyBlock;
  bool contactCollidee = false;
  float contactCollideeDelay = 0.5f;
  int contactMask = 0;
  float elapsedTime = 0;
  platform::Vector3 direction;
  platform::Vector3 startPosition;
  std::vector<int> damagedTargets;
  bool isInitSynchronize = false;  // not read
  platform::Vector3 syncPosition;
  platform::Quaternion syncRotation = platform::Quaternion::identity();

  void Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;
  void OnSerializeView(platform::room::NetworkStream& stream, const platform::room::NetworkMessageInfo& info) override;
  void OnNetworkInstantiate(const platform::room::NetworkMessageInfo& info) override;
  // Init, then the horizontal direction to the target (zero when they meet).
  virtual void Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                    std::function<void()> complete);
  // Each frame on the shooter's client once shot.
  virtual void OnMove();

  // "R5" to every member: the world position and rotation (nothing without a view).
  void ForceSynchronize();
  void R5(const platform::Vector3& position, const platform::Quaternion& rotation,
          const platform::room::NetworkMessageInfo& info);

  // The contact sphere's offset from the position (x, y).
  platform::Vector2 offset() const;
  // The first counting contact among the colliders overlapping the contact sphere.
  bool ContactOverlap();
  // A sphere sweep along the direction over every layer; nothing calls it.
  bool ContactRaycast(float length);
  // Whether the collider counts as a contact; one that counts is hit and remembered.
  bool OnContact(platform::Collider* collider, const platform::Vector3& point);
  // Without a test, or when the test finds a contact: the action again around
  // the current position on the shooter; a Single projectile then completes.
  void OnContactAction(const std::function<bool()>& test = nullptr);
  void ClearDamagedTarget() { damagedTargets.clear(); }
  // Whether the wall and ground layers have joined the contact mask.
  bool CollideeJoined() const { return collideeJoined_; }

 protected:
  void OnCreate() override;
  void Update() override;
  // The layer of the shooter's side and the team look, at network creation.
  void ApplyShooterView(int shooterViewId);

 private:
  bool collideeWaiting_ = false;
  bool collideeJoined_ = false;
  float collideeTime_ = 0;
};
ZCLASS(Projectile, EntityBehaviour,
       FIELDS(type, radius, _offset, renderer, contactCollidee, contactCollideeDelay, contactMask),
       RPCS(RPC("R5", &Projectile::R5)))

class ProjectileStraight : public Projectile {
 public:
  float speed = 1;
  float duration = 5;
  bool isFowardRotate = true;

  void Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;
  void OnMove() override;
};
ZCLASS(ProjectileStraight, Projectile, FIELDS(speed, duration, isFowardRotate))

class ProjectileHowitzer : public Projectile {
 public:
  float startTime = 0;  // not read
  float duration = 0.5f;
  float height = 1;
  bool isFowardRotate = false;

  void Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;
  void OnMove() override;
  // The arc's point at p (0 to 1) from the start to the target.
  platform::Vector3 ArcPosition(float p) const;
};
ZCLASS(ProjectileHowitzer, Projectile, FIELDS(startTime, duration, height, isFowardRotate))

class ProjectileNone : public Projectile {
 public:
  void Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;
};
ZCLASS(ProjectileNone, Projectile)
