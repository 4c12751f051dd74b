/*
 * Runs networked effects from creation to destruction, with the work split by who controls the
 * view. On the controlling client a kind's Play starts the effect, a timer, particle state or
 * animation event leads to End, and the base End destroys the object and then calls endAction.
 * Other clients keep the latest pose from R5 or the stream in syncPosition and syncRotation, and
 * Update eases the transform toward it. The derived kinds differ mainly in what decides the moment
 * of the end.
 */
#include "racers/effects/BaseEffect.h"

#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/RemoteSender.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {}  // namespace

// --- BaseEffect -----------------------------------------------------------------------------------

void BaseEffect::OnCreate() {
  if (!rigidbody) rigidbody = GetComponent<platform::Rigidbody>();
  shaderPropertyAlpha = platform::Shader::PropertyToID("_Alpha");
}

platform::room::NetworkView* BaseEffect::networkView() const {
  platform::GameObject* object = gameObject();
  return object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
}

// An effect without a view is local to this client, so it counts as mine and Update does not try
// to follow a remote pose.
bool BaseEffect::IsMine() const {
  platform::room::NetworkView* view = networkView();
  return !view || view->IsMine();
}

bool BaseEffect::FromController(const platform::room::NetworkMessageInfo& info, const char* call) const {
  platform::room::NetworkView* view = networkView();
  if (racers::SentByController(view, info)) return true;
  platform::Debug::LogWarning(std::string("BaseEffect: \"") + call + "\" on view " +
                              std::to_string(view ? view->viewID() : 0) + " from " + racers::SenderText(info) +
                              " refused: not the effect's controller");
  return false;
}

// Callers pass lambdas that capture a raw this, so the timer has to stay bound to the effect; the
// second argument does that.
void BaseEffect::WaitSecond(float seconds, std::function<void()> action) {
  platform::Timing::Current().CallDelayed(seconds, this, std::move(action));
}

void BaseEffect::OnNetworkInstantiate(const platform::room::NetworkMessageInfo& /*info*/) {
  if (!rigidbody) rigidbody = GetComponent<platform::Rigidbody>();
  // The spawn pose serves as the first sync pose, so a copy holds its place until the controller
  // sends another one.
  syncPosition = transform()->position();
  syncRotation = transform()->localRotation();
  hasSyncPose_ = true;
  platform::room::NetworkView* view = networkView();
  // The first instantiation value, if it is an int32, is the owner's view id as EffectManager
  // packs it. Without it the layer stays as the template set it.
  if (view && !view->instantiationData().empty()) {
    if (auto owner = platform::room::ValueAs<int32_t>(view->instantiationData().front())) ApplyOwnerLayer(*owner);
  }
  if (platform::Rigidbody* body = rigidbody.get()) {
    // Only the Y bit changes and the other constraints are kept. Copies get it frozen because
    // their height comes from the controller's pose, not from local physics.
    const auto freeze = platform::RigidbodyConstraints::FreezePositionY;
    const auto now = body->constraints();
    body->SetConstraints(IsMine() ? (now & ~freeze) : (now | freeze));
  }
}

void BaseEffect::ApplyOwnerLayer(int ownerViewId) {
  UnitManager* units = UnitManager::Instance();
  GameUnit* owner = units->GetUnit(ownerViewId);
  GameUnitModel* ownerModel = owner ? owner->UnitModel() : nullptr;
  // An owner that is not (or no longer) a registered racer leaves the
  // template's layer and look, as an effect without an owner.
  if (!ownerModel) return;
  const bool isTeam = units->IsTeam(ownerViewId);
  platform::GameObject* object = gameObject();
  UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  using PlayType = Zindle::Table::PlayType;
  using MatchType = Zindle::Table::MatchType;
  const PlayType play = dungeon ? dungeon->playType : PlayType::None;
  const MatchType match = dungeon ? dungeon->matchType : MatchType::None;
  const int ownerLayer = ownerModel->MyLayer();
  // Outside PvE, which includes a missing dungeon record, the team test alone picks the layer. In
  // PvE the owner's own layer decides, and an owner layer not named below leaves the effect's
  // layer unchanged.
  if (play != PlayType::PvE) {
    object->SetLayer(isTeam ? Layer::LAYER_ENTITY_ALLY() : Layer::LAYER_ENTITY_OPPONENT());
  } else if (match == MatchType::Personal) {
    if (ownerLayer == Layer::LAYER_ALLY()) {
      object->SetLayer(Layer::LAYER_ENTITY_ALLY());
    } else if (ownerLayer == Layer::LAYER_AIALLY()) {
      // The effect of an AI ally goes on the opponent entity layer, so the collider pair is
      // ignored to keep it from colliding with its own owner.
      platform::Collider* mine = GetComponent<platform::Collider>();
      platform::Collider* theirs = owner->collider.get();
      if (mine && theirs) platform::Physics::IgnoreCollision(theirs, mine, true);
      object->SetLayer(Layer::LAYER_ENTITY_OPPONENT());
    }
  } else if (match == MatchType::Team) {
    if (ownerLayer == Layer::LAYER_ALLY()) {
      object->SetLayer(Layer::LAYER_ENTITY_ALLY());
    } else if (ownerLayer == Layer::LAYER_OPPONENT()) {
      object->SetLayer(Layer::LAYER_ENTITY_OPPONENT());
    }
  }
  platform::room::NetworkView* ownerView = owner->networkView();
  // A room object's view does not count as mine here, even on the client that controls it, so a
  // team-mate run as a room object gets the faded look.
  OnRefreshTeamView(IsMine() && ownerView && !ownerView->IsRoomView(), isTeam);
}

void BaseEffect::OnRefreshTeamView(bool isMine, bool isTeam) {
  platform::Renderer* r = renderer.get();
  if (!r) return;
  materialPropertyBlock.SetFloat(shaderPropertyAlpha, isTeam && !isMine ? 0.5f : 1.0f);
  r->SetPropertyBlock(materialPropertyBlock);
}

void BaseEffect::Play() {
  isComplete = false;
  ForceSynchronize();
}

void BaseEffect::ForceSynchronize() {
  platform::room::NetworkView* view = networkView();
  if (!view) return;
  platform::Transform* t = transform();
  view->RPC(&BaseEffect::R5, t->position(), t->rotation());
}

// The pose is applied at once instead of eased, and is also stored as the sync pose; otherwise the
// next Update on a copy would pull it back toward the older one.
void BaseEffect::R5(const platform::Vector3& position, const platform::Quaternion& rotation,
                    const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R5")) return;
  platform::Transform* t = transform();
  t->SetPosition(position);
  t->SetRotation(rotation);
  syncPosition = position;
  syncRotation = rotation;
  hasSyncPose_ = true;
}

BaseEffect* BaseEffect::SetLocalPosition(const platform::Vector2& p) {
  transform()->SetLocalPosition(platform::Vector3(p.x, p.y, 0));
  return this;
}

void BaseEffect::End() {
  if (isComplete || !gameObject()) return;
  // The creator ends it; a copy's end would destroy nothing.
  platform::room::NetworkView* view = networkView();
  if (view && !view->IsMine()) return;
  if (view) {
    platform::room::RoomClient::Current().Destroy(view);
  } else {
    platform::Destroy(gameObject());
  }
  // The callback is moved out and isComplete is set before it runs, so a callback that calls End
  // again returns at the first test and cannot run twice.
  std::function<void()> action = std::move(endAction);
  endAction = nullptr;
  isComplete = true;
  if (action) action();
}

// Reading must follow the order of writing: world position first, then local rotation.
void BaseEffect::OnSerializeView(platform::room::NetworkStream& stream,
                                 const platform::room::NetworkMessageInfo& info) {
  platform::Transform* t = transform();
  if (stream.IsWriting()) {
    stream.SendNext(t->position());
    stream.SendNext(t->localRotation());
    return;
  }
  if (!racers::SentByController(networkView(), info)) return;
  auto position = stream.ReceiveNextAs<platform::Vector3>();
  auto rotation = stream.ReceiveNextAs<platform::Quaternion>();
  // Both values are checked before either is stored, so a bad message leaves the previous pose
  // whole.
  if (!position || !rotation) return;
  syncPosition = *position;
  syncRotation = *rotation;
  hasSyncPose_ = true;
}

void BaseEffect::Update() {
  if (IsMine() || !hasSyncPose_) return;
  platform::Transform* t = transform();
  // At 60 frames per second k is about 0.17, so a copy covers a sixth of the remaining way each
  // frame. A gap of 5 units (25 squared) is eased, while one of 12 (144) passes the limit of 100
  // and is jumped.
  const float k = 10.0f * platform::Time::deltaTime();
  if ((t->position() - syncPosition).sqrMagnitude() >= kJumpDistanceSquared) {
    t->SetPosition(syncPosition);
  } else {
    t->SetPosition(platform::Vector3::Lerp(t->position(), syncPosition, platform::Mathf::Clamp01(k)));
  }
  t->SetLocalRotation(platform::Quaternion::Slerp(t->localRotation(), syncRotation, k));
}

// --- kinds ----------------------------------------------------------------------------------------

void EffectNone::Play() {
  BaseEffect::Play();
  if (duration > 0) WaitSecond(duration, [this] { End(); });
}

void EffectParticle::Play() {
  BaseEffect::Play();
  if (platform::ParticleSystem* p = particle.get()) p->Play();
  if (isLoop) return;
  // A set duration ends the effect by time; without one it ends when the particle system stops
  // playing. A looping effect returned above and starts no phase.
  phase_ = duration > 0 ? EndPhase::Duration : EndPhase::Playing;
  phaseTime_ = 0;
}

// Steps through the end phases set by Play. With a duration of 2 and an endDelay of 0.5, the
// particles pause after 2 seconds and End follows half a second later. A missing particle system
// in the Playing phase counts as finished.
void EffectParticle::Update() {
  BaseEffect::Update();
  if (phase_ == EndPhase::None) return;
  phaseTime_ += platform::Time::deltaTime();
  platform::ParticleSystem* p = particle.get();
  if (phase_ == EndPhase::Duration && phaseTime_ < duration) return;
  if (phase_ == EndPhase::Playing && p && p->isPlaying()) return;
  if (phase_ == EndPhase::Duration || phase_ == EndPhase::Playing) {
    if (p) p->Pause(true);
    if (endDelay > 0) {
      phase_ = EndPhase::Delay;
      phaseTime_ = 0;
      return;
    }
  } else if (phaseTime_ < endDelay) {
    return;
  }
  // Cleared before End, so later frames return early and End is called once per Play.
  phase_ = EndPhase::None;
  End();
}

// Replaces the base version, so the renderer's alpha is not touched. Only the alpha of the start
// colour changes, to 0.2 for a team-mate's effect and 1.0 otherwise.
void EffectParticle::OnRefreshTeamView(bool isMine, bool isTeam) {
  platform::ParticleSystem* p = teamParticle.get();
  if (!p) return;
  platform::Color c = p->main().startColor;
  c.a = isTeam && !isMine ? 0.2f : 1.0f;
  p->main().startColor = c;
}

// BaseEffect::Play is not called here, so no R5 goes out and copies rely on the spawn pose and the
// stream.
void EffectSprite::Play() {
  WaitSecond(duration, [this] { End(); });
}

EffectSprite* EffectSprite::SetSprite(platform::Sprite* sprite) {
  if (platform::SpriteRenderer* r = spriteRenderer.get()) r->SetSprite(sprite);
  return this;
}

void EffectTween::Initialize() {
  platform::TweenAnimation* t = tweener.get();
  if (!t) return;
  // The tween's own length replaces any earlier duration, so a SetDuration call has to come after
  // Initialize to count.
  duration = t->duration;
  t->autoPlay = false;
  t->autoKill = false;
}

void EffectTween::Play() {
  BaseEffect::Play();
  if (platform::TweenAnimation* t = tweener.get()) t->Restart();
  // End is virtual, so the timer reaches EffectTween::End and its extra delay: a 1 second tween
  // with an endDelay of 0.5 is gone after 1.5 seconds.
  WaitSecond(duration, [this] { End(); });
}

void EffectTween::End() {
  if (endDelay > 0) {
    // Names the base End directly; calling the virtual one would start the delay over and over.
    WaitSecond(endDelay, [this] { BaseEffect::End(); });
  } else {
    BaseEffect::End();
  }
}

void EffectAnimationText::Initialize() {
  EffectTween::Initialize();
  // Resets the scale, so SetScale belongs between Initialize and Play, which copies the value to
  // the transform.
  scale = 1;
}

void EffectAnimationText::Play() {
  EffectTween::Play();
  transform()->SetLocalScale(platform::Vector3(scale, scale, scale));
}

EffectAnimationText* EffectAnimationText::SetText(const std::string& value) {
  if (platform::Text* t = text.get()) t->SetText(value);
  return this;
}

EffectAnimationText* EffectAnimationText::SetColor(const platform::Color& color) {
  if (platform::Text* t = text.get()) t->SetColor(color);
  return this;
}

// The clock for duration starts here, not in Play: with a duration of 3 and Play called 1 second
// later, End comes about 2 seconds after Play.
void EffectAnimation::Initialize() { startTime = platform::Time::time(); }

void EffectAnimation::Play() {
  BaseEffect::Play();
  if (platform::room::NetworkView* view = networkView()) view->RPC(&EffectAnimation::R7, animationStartName);
  timed_ = duration > 0;
}

void EffectAnimation::Update() {
  BaseEffect::Update();
  if (!timed_ || platform::Time::time() - startTime <= duration) return;
  timed_ = false;
  End();
}

// With an end animation this only starts that state, and the object stays until
// OnEndAnimationComplete is called. Without one the effect ends at once.
void EffectAnimation::End() {
  if (animationEndName.empty()) {
    BaseEffect::End();
    return;
  }
  if (isComplete || !gameObject()) return;
  if (platform::room::NetworkView* view = networkView()) view->RPC(&EffectAnimation::R7, animationEndName);
}

// Goes straight to the base End, since this class's End would play the end animation again.
void EffectAnimation::OnEndAnimationComplete() { BaseEffect::End(); }

void EffectAnimation::R7(const std::string& name, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R7")) return;
  if (platform::Animator* a = animator.get()) a->Play(name);
}
