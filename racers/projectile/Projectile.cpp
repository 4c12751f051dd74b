/*
 * Flies projectiles on the client that owns them and makes the copies elsewhere follow. Shot arms
 * the object and fixes its start and direction, then Update calls the kind's OnMove, which moves
 * it and tests for contacts. An accepted contact hits the target through OnHitOne, and
 * OnContactAction then adds the action event to the shooter and, for a Single projectile, ends the
 * flight. Copies are fed by the view stream and by R5, both of which write syncPosition and
 * syncRotation. The kinds at the end differ in their path and in when they act.
 */
#include "racers/projectile/Projectile.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventParam.h"
#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "racers/actor/GameActor.h"
#include "racers/actor/RemoteSender.h"
#include "racers/combat/Combat.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

void Projectile::OnCreate() { shaderPropertyAlpha = platform::Shader::PropertyToID("_Alpha"); }

// --- throwing --------------------------------------------------------------------------------------

void Projectile::Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                      std::function<void()> complete) {
  EntityBehaviour::Init(std::move(affectData), target, std::move(complete));
  elapsedTime = 0;
  // Starts with the action's own targets only; without an action the mask is 0 and no layer passes
  // OnContact.
  contactMask = affect ? affect->targetMask() : 0;
  collideeJoined_ = false;
  collideeWaiting_ = contactCollidee;
  collideeTime_ = 0;
}

void Projectile::Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                      std::function<void()> complete) {
  Init(std::move(affectData), target, std::move(complete));
  elapsedTime = 0;
  const platform::Vector3 position = transform()->position();
  platform::Vector3 flat = target - position;
  flat.y = 0;
  const float length = flat.magnitude();
  // The flight direction is level: from (0, 1, 0) to (3, 5, 4) the flat vector is (3, 0, 4), its
  // length 5 and the direction (0.6, 0, 0.8). A target straight above, below or on the start gives
  // zero, which avoids a division by zero and leaves a straight projectile in place until its
  // duration ends.
  direction = length < 1e-5f ? platform::Vector3::zero() : flat / length;
  startPosition = position;
  // Emptied for each throw, so a target hit in an earlier throw of the same object can be hit
  // again.
  damagedTargets.clear();
}

void Projectile::OnMove() { elapsedTime += platform::Time::deltaTime(); }

// --- each frame -------------------------------------------------------------------------------------

void Projectile::Update() {
  if (!IsMine()) {
    platform::Transform* t = transform();
    const float f = std::clamp(kFollowRate * platform::Time::deltaTime(), 0.0f, kFollowMax);
    // A copy too far behind jumps to the received position, while a smaller gap is closed by a
    // fraction each frame. The fraction is clamped so that a long frame can't overshoot.
    if ((t->position() - syncPosition).sqrMagnitude() >= kJumpDistanceSquared) {
      t->SetPosition(syncPosition);
    } else {
      t->SetPosition(platform::Vector3::Lerp(t->position(), syncPosition, f));
    }
    t->SetLocalRotation(platform::Quaternion::Slerp(t->localRotation(), syncRotation, f));
  }
  // Without Init there is no action, so a copy on which Shot was not called only follows the
  // received position.
  if (affect && !isCompleted) OnMove();
  // Walls and ground count only after the delay of unpaused flight.
  if (collideeWaiting_ && !isCompleted && !isPause) {
    collideeTime_ += platform::Time::deltaTime();
    // With a delay of 0.5 and frames of 0.2 seconds, walls and ground join in the third frame, at
    // 0.6. OnMove has already run by then, so the wider mask first counts in the next frame.
    if (collideeTime_ >= contactCollideeDelay) {
      collideeWaiting_ = false;
      collideeJoined_ = true;
      contactMask |= Layer::MASK_WALL() | Layer::MASK_GROUND();
    }
  }
}

// --- network ----------------------------------------------------------------------------------------

void Projectile::OnNetworkInstantiate(const platform::room::NetworkMessageInfo& /*info*/) {
  platform::Transform* t = transform();
  // Seeded from the spawn pose, so a copy stays where it was made until the first stream or R5
  // arrives.
  syncPosition = t->position();
  syncRotation = t->localRotation();
  platform::room::NetworkView* view = networkView();
  int shooter = 0;
  if (view && !view->instantiationData().empty())
    if (auto id = platform::room::ValueAs<int32_t>(view->instantiationData().front())) shooter = *id;
  ApplyShooterView(shooter);
}

// Sets the layer and transparency as this client sees the shooter, so the same projectile can be
// an ally's on one client and an opponent's on another.
void Projectile::ApplyShooterView(int shooterViewId) {
  UnitManager* units = UnitManager::Instance();
  const bool isTeam = units->IsTeam(shooterViewId);
  GameUnit* shooter = units->GetUnit(shooterViewId);
  GameUnitModel* shooterModel = shooter ? shooter->UnitModel() : nullptr;
  // A shooter that is not (or no longer) a registered racer leaves the template's layer.
  if (shooterModel) {
    UserData::GameDungeon* dungeon = Data::Game::Dungeon();
    using PlayType = Zindle::Table::PlayType;
    using MatchType = Zindle::Table::MatchType;
    const PlayType play = dungeon ? dungeon->playType : PlayType::None;
    const MatchType match = dungeon ? dungeon->matchType : MatchType::None;
    const int shooterLayer = shooterModel->MyLayer();
    platform::GameObject* object = gameObject();
    // Without a dungeon record the play type is None, which also lands here and goes by the team
    // test alone.
    if (play != PlayType::PvE) {
      object->SetLayer(isTeam ? Layer::LAYER_ENTITY_ALLY() : Layer::LAYER_ENTITY_OPPONENT());
    } else if (match == MatchType::Personal) {
      // The reverse of the effects' rule in a personal race against the computer.
      if (shooterLayer == Layer::LAYER_ALLY()) {
        object->SetLayer(Layer::LAYER_ENTITY_OPPONENT());
      } else if (shooterLayer == Layer::LAYER_OPPONENT()) {
        object->SetLayer(Layer::LAYER_ENTITY_ALLY());
      }
    } else if (match == MatchType::Team) {
      if (shooterLayer == Layer::LAYER_ALLY()) {
        object->SetLayer(Layer::LAYER_ENTITY_ALLY());
      } else if (shooterLayer == Layer::LAYER_OPPONENT()) {
        object->SetLayer(Layer::LAYER_ENTITY_OPPONENT());
      }
    }
  }
  platform::room::NetworkView* shooterView = shooter ? shooter->networkView() : nullptr;
  // A shooter on a room view doesn't count as mine, even on the client that controls the
  // projectile. A team mate's projectile is therefore drawn at alpha 0.5, while one's own and an
  // opponent's stay at 1.
  const bool isMine = IsMine() && !(shooterView && shooterView->IsRoomView());
  if (platform::Renderer* r = renderer.get()) {
    materialPropertyBlock.SetFloat(shaderPropertyAlpha, isTeam && !isMine ? 0.5f : 1.0f);
    r->SetPropertyBlock(materialPropertyBlock);
  }
}

void Projectile::OnSerializeView(platform::room::NetworkStream& stream,
                                 const platform::room::NetworkMessageInfo& info) {
  platform::Transform* t = transform();
  if (stream.IsWriting()) {
    // The reading side below takes the values in this same order, position and then rotation, so
    // the two must change together.
    stream.SendNext(t->position());
    stream.SendNext(t->localRotation());
    return;
  }
  if (!racers::SentByController(networkView(), info)) return;
  auto position = stream.ReceiveNextAs<platform::Vector3>();
  auto rotation = stream.ReceiveNextAs<platform::Quaternion>();
  // Both values must arrive with the right type, or the last good pose is kept whole.
  if (!position || !rotation) return;
  syncPosition = *position;
  syncRotation = *rotation;
}

void Projectile::ForceSynchronize() {
  platform::room::NetworkView* view = networkView();
  if (!view) return;
  platform::Transform* t = transform();
  view->RPC(&Projectile::R5, t->position(), t->rotation());
}

void Projectile::R5(const platform::Vector3& position, const platform::Quaternion& rotation,
                    const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R5")) return;
  platform::Transform* t = transform();
  t->SetPosition(position);
  t->SetRotation(rotation);
  // The follow targets move along with the transform; otherwise Update would pull a copy back
  // toward the older streamed pose.
  syncPosition = position;
  syncRotation = rotation;
}

// --- contacts ---------------------------------------------------------------------------------------

platform::Vector2 Projectile::offset() const {
  const float yaw = transform()->eulerAngles().y;
  if (_offset.sqrMagnitude() < 1e-10f || yaw == 0) return platform::Vector2(_offset.x, _offset.y);
  // With a yaw the offset becomes its length times the cosine, along x only: (3, 4) at 60 degrees
  // gives 5 * 0.5 = 2.5 and no height. At yaw 0 it stays (3, 4).
  return platform::Vector2(std::cos(yaw * platform::Mathf::Deg2Rad) * _offset.magnitude(), 0);
}

// Stops at the first collider that OnContact accepts, so one call hits at most one new target.
// Others inside the sphere get their turn in later calls, as those already hit are refused.
bool Projectile::ContactOverlap() {
  const platform::Vector3 position = transform()->position();
  const platform::Vector2 o = offset();
  const platform::Vector3 centre = position + platform::Vector3(o.x, o.y, 0);
  for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius, contactMask))
    if (OnContact(collider, position)) return true;
  return false;
}

bool Projectile::ContactRaycast(float length) {
  const platform::Vector2 o = offset();
  const platform::Vector3 origin = transform()->position() + platform::Vector3(o.x, o.y, 0);
  for (const platform::RaycastHit& hit : platform::Physics::SphereCastAll(origin, radius, direction, length))
    if (OnContact(hit.collider(), hit.point)) return true;
  return false;
}

bool Projectile::OnContact(platform::Collider* collider, const platform::Vector3& /*point*/) {
  if (isCompleted || !collider || !collider->enabled() || !affect) return false;
  const Zindle::Table::TableActionData* row = affect->TableActionData();
  GameActor* shooter = affect->master.get();
  if (!row || !Combat::CanCollider(row->hitTargetType(), shooter ? shooter->transform() : nullptr, collider))
    return false;
  // Tested here as well because ContactRaycast casts without a mask. A collider on layer 8, for
  // example, needs bit 256 set in contactMask.
  if ((contactMask & (1 << collider->gameObject()->layer())) == 0) return false;
  const int id = collider->transform()->GetInstanceID();
  if (std::find(damagedTargets.begin(), damagedTargets.end(), id) != damagedTargets.end()) return false;
  OnHitOne(collider);
  // Recorded whatever OnHitOne returned, so a target that the action failed on is not tried again
  // during this flight.
  damagedTargets.push_back(id);
  return true;
}

// An empty test counts as passed, which lets a landing act without touching anything. The event
// gets a clone of the action, separate from the one this projectile goes on using.
void Projectile::OnContactAction(const std::function<bool()>& test) {
  if (test && !test()) return;
  GameActor* shooter = affect ? affect->master.get() : nullptr;
  if (shooter)
    shooter->AddEvent<GameActorEventAction>(Zindle::CreateEventParam(affect->Clone(), transform()->position()));
  if (type == Type::Single) OnComplete();
}

// --- kinds ------------------------------------------------------------------------------------------

namespace {

platform::Vector3 ProjectileCubicBezier(const platform::Vector3& p0, const platform::Vector3& p1,
                                        const platform::Vector3& p2, const platform::Vector3& p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

platform::Quaternion ProjectileFacing(bool forwardRotate, const platform::Vector3& direction) {
  // A zero direction has no facing to look along, so it gets the identity rotation.
  if (!forwardRotate || direction.sqrMagnitude() < 1e-10f) return platform::Quaternion::identity();
  return platform::Quaternion::LookRotation(direction, platform::Vector3::up());
}

}  // namespace

void ProjectileStraight::Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                              std::function<void()> complete) {
  Projectile::Shot(std::move(affectData), target, std::move(complete));
  transform()->SetRotation(ProjectileFacing(isFowardRotate, direction));
  // Sent after the rotation is set, so copies take the facing as well as the start position.
  ForceSynchronize();
}

void ProjectileStraight::OnMove() {
  elapsedTime += platform::Time::deltaTime();
  // Checked before the move, so the frame that passes the duration neither moves nor hits.
  if (elapsedTime > duration) {
    OnComplete();
    return;
  }
  platform::Transform* t = transform();
  t->SetPosition(t->position() + direction * speed * platform::Time::deltaTime());
  OnContactAction([this] { return ContactOverlap(); });
}

void ProjectileHowitzer::Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                              std::function<void()> complete) {
  Projectile::Shot(std::move(affectData), target, std::move(complete));
  transform()->SetRotation(ProjectileFacing(isFowardRotate, direction));
  ForceSynchronize();
}

platform::Vector3 ProjectileHowitzer::ArcPosition(float p) const {
  const platform::Vector3 s = startPosition;
  const platform::Vector3 span = targetPosition - s;
  const platform::Vector3 up(0, height, 0);
  return ProjectileCubicBezier(s, s + span * 0.5f + up, s + span * 0.7f + up, targetPosition, p);
}

void ProjectileHowitzer::OnMove() {
  elapsedTime += platform::Time::deltaTime();
  // A duration of zero or less goes straight to the end of the arc and avoids the division.
  const float p = duration > 0 ? std::min(elapsedTime / duration, 1.0f) : 1.0f;
  transform()->SetPosition(ArcPosition(p));
  if (contactCollidee) OnContactAction([this] { return ContactOverlap(); });
  // A Single projectile may have completed on the contact test just above, and must not act a
  // second time as a landing.
  if (isCompleted || elapsedTime <= duration) return;
  transform()->SetPosition(targetPosition);
  OnContactAction();
  // Needed for kinds other than Single; a Single one was already completed by OnContactAction, and
  // this call then returns at once.
  OnComplete();
}

void ProjectileNone::Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                          std::function<void()> complete) {
  Projectile::Shot(std::move(affectData), target, std::move(complete));
  transform()->SetPosition(targetPosition);
  // Sent before the action and the end, while the object still has its view, so copies are at the
  // target when it acts.
  ForceSynchronize();
  OnContactAction();
  OnComplete();
}
