#pragma once
// A particle system: no particles exist, but play state and time follow the
// frame clock as the game sees them. A non-looping system stops by itself
// once its duration has played; "with children" calls reach every particle
// system below the object too.
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"

namespace platform {

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white();
    float startDelay = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
  };
  enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Restart(bool withChildren = true);  // stop, clear, play from the start

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return isPlaying() && time_ >= main_.startDelay; }
  float time() const { return time_; }
  int playCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  ZCLASS_FRIEND;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);

  MainModule main_;
  float time_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  bool autoPlayed_ = false;
  int playCount_ = 0;
};
ZCLASS(ParticleSystem, Component,
       FIELDS(FIELD("duration", main_.duration), FIELD("loop", main_.loop), FIELD("playOnAwake", main_.playOnAwake),
              FIELD("startDelay", main_.startDelay), FIELD("startColor", main_.startColor),
              FIELD("simulationSpeed", main_.simulationSpeed), FIELD("useUnscaledTime", main_.useUnscaledTime)))

}  // namespace platform
