#pragma once
// Descriptor of an animation: length, frame rate, loop flag and the events it
// fires (time in seconds, the receiving method's name and its parameters).
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace platform {

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};
ZCLASS(AnimationEvent, FIELDS(time, functionName, stringParameter, floatParameter, intParameter))

class AnimationClip : public Asset {
 public:
  AnimationClip() = default;
  AnimationClip(float length, bool isLooping, std::vector<AnimationEvent> events = {}, float frameRate = 60.0f)
      : length_(length), frameRate_(frameRate), isLooping_(isLooping), events_(std::move(events)) {}

  float length() const { return length_; }
  float frameRate() const { return frameRate_; }
  bool isLooping() const { return isLooping_; }
  // In time order as authored.
  const std::vector<AnimationEvent>& events() const { return events_; }

  ZCLASS_FRIEND;

 private:
  float length_ = 0.0f;
  float frameRate_ = 60.0f;
  bool isLooping_ = false;
  std::vector<AnimationEvent> events_;
};
ZCLASS(AnimationClip, Asset,
       FIELDS(FIELD("length", length_), FIELD("frameRate", frameRate_), FIELD("isLooping", isLooping_),
              FIELD("events", events_)))

}  // namespace platform
