/*
 * Runs a particle system's playback clock without simulating particles. Play, Stop, Pause and
 * Clear set flags and time, for this system alone or with its children, and Update advances time_
 * accordingly.
 */
#include "platform/render/ParticleSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

// The callback must not call ForEach with children again, as that would refill and clear the list
// being walked.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // The callers only set flags, so one reused list serves every call.
  static thread_local std::vector<ParticleSystem*> systems;
  gameObject()->GetComponentsInChildren(true, systems);
  for (ParticleSystem* p : systems) f(*p);
  systems.clear();
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Resuming from a pause keeps the time and does not count as a new play.
    if (!p.playing_) {
      p.time_ = 0.0f;
      ++p.playCount_;
    }
    p.playing_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (!p.playing_) p.time_ = 0.0f;
  });
}

void ParticleSystem::Restart(bool withChildren) {
  // Stop must come first: Clear rewinds and Play counts a start only when not playing.
  Stop(withChildren);
  Clear(withChildren);
  Play(withChildren);
}

void ParticleSystem::OnEnable() {
  if (main_.playOnAwake && !autoPlayed_) {
    autoPlayed_ = true;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  // The engine stops a system whose object is switched off.
  playing_ = false;
  paused_ = false;
  // Lets the next enable start playback again.
  autoPlayed_ = false;
}

void ParticleSystem::Update() {
  if (!playing_ || paused_) return;
  float dt = main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  time_ += dt * main_.simulationSpeed;
  // With delay 1 and duration 5 the clock ends at exactly 6; a looping system's time keeps
  // growing.
  if (!main_.loop && time_ >= main_.startDelay + main_.duration) {
    time_ = main_.startDelay + main_.duration;
    playing_ = false;
  }
}

}  // namespace platform
