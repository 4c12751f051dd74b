#pragma once
// The animator: plays its controller's states on layer 0 on the frame clock
// (after Update), calls clip events on the object's components by method name
// and tells when a non-looping state ends. As in the engine, Play applies at
// the next evaluation and disabling forgets the state. Misses are warnings.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  // Whole loops done plus progress in the current one; past 1 once a
  // non-looping state has ended.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass at the state's speed
  float speed = 1.0f;
  bool loop = false;

  // True for the state's name or its "Base Layer." path.
  bool IsName(std::string_view name) const;
};

// Evaluated after Update, in fixed steps for AnimatePhysics, on unscaled time
// for UnscaledTime. Enabling enters the default state; disabling forgets the
// state unless keepAnimatorStateOnDisable. A clip event calls the method of
// its name on every component of the object that registered it
// (METHODS of its ZCLASS; taking nothing, a string, a float, an int or the event)
// each time its clip time is passed, every loop for looping clips; one without
// a receiver is an error line. A non-looping state ends at normalizedTime 1
// (which keeps counting past 1).
class Animator : public Behaviour {
 public:
  // Plays from the start, or goes on if the state is already playing.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // The engine's name hash (CRC-32 of the UTF-8 text).
  static int StringToHash(std::string_view name);

  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // Rebinds: the default state starts over.
  void SetRuntimeAnimatorController(AnimatorController* controller);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Layer -1 or 0 (the only layer). normalizedTime: where to start (0 the
  // start, 1 the end); kKeepTime starts the state from 0 unless it is the one
  // playing. An unknown state or layer is a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, int stateId) const;

  // The state of layer 0 as of the last evaluation; all zero when none.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const { return 1; }

  // Back to the default state at its start.
  void Rebind();
  // Evaluates now by `deltaTime` seconds (times the speeds): pending plays
  // apply, time moves, events and end notices fire. Update(0) just applies.
  using Component::Update;
  void Update(float deltaTime);

  // The recorder's playback is not modelled: StopPlayback leaves the states
  // playing, and playbackTime is kept and read back without moving them.
  void StopPlayback() {}
  float playbackTime() const { return playbackTime_; }
  void SetPlaybackTime(float seconds) { playbackTime_ = seconds; }

  // Called when a non-looping state passes its end (after that frame's events).
  using EndListener = std::function<void(const AnimatorStateInfo&)>;
  int AddStateEndListener(EndListener listener);
  void RemoveStateEndListener(int id);

  void OnEnable() override;
  void OnDisable() override;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  friend struct AnimatorDriver;
  struct Pending {
    int state;
    float normalizedTime;
  };

  const AnimatorState* current() const;
  void Bind();
  void Forget();
  void Evaluate(double deltaTime);
  void Deliver(const AnimationEvent& event, const std::string& stateName);
  void Register();

  Ref<AnimatorController> controller_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;

  int state_ = -1;
  double time_ = 0;     // seconds into the state's clip
  bool fresh_ = false;  // not yet evaluated since entered: its start counts
  bool needsBind_ = true;
  bool listed_ = false;
  bool hasPending_ = false;
  Pending pending_{-1, 0.0f};
  float playbackTime_ = -1.0f;
  std::vector<std::pair<int, EndListener>> endListeners_;
  int lastListenerId_ = 0;
};
ZCLASS(Animator, Component,
       FIELDS(FIELD("controller", controller_), FIELD("speed", speed_), FIELD("updateMode", updateMode_),
              FIELD("keepAnimatorStateOnDisable", keepStateOnDisable_)))

}  // namespace platform
