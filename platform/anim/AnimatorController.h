#pragma once
// Descriptor of an animator controller: the states of its one layer ("Base
// Layer") by name, each playing an AnimationClip asset or an inline clip
// (length, loop flag, events), and the default state (empty: the first).
// Animators play it; nothing here runs. Lookups miss with null.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/AnimationClip.h"
#include "platform/assets/Asset.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"

namespace platform {

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // when set, its length, loop flag and events are used
  float length = 1.0f;      // inline clip: seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
  float speed = 1.0f;

  float clipLength() const;
  bool isLooping() const;
  const std::vector<AnimationEvent>& clipEvents() const;
};
ZCLASS(AnimatorState, FIELDS(name, clip, length, loop, events, speed))

class AnimatorController : public Asset {
 public:
  static constexpr const char* kLayerName = "Base Layer";

  AnimatorController() = default;
  explicit AnimatorController(std::vector<AnimatorState> states, std::string defaultState = {})
      : states_(std::move(states)), defaultState_(std::move(defaultState)) {}

  const std::vector<AnimatorState>& states() const { return states_; }
  // Index of the state named `name` or "Base Layer." + name; -1 when none.
  int FindState(std::string_view name) const;
  // Index of the state with this short-name or full-path hash; -1 when none.
  int FindStateByHash(int hash) const;
  // The default state's index; -1 when there are no states.
  int defaultStateIndex() const;

  ZCLASS_FRIEND;

 private:
  std::vector<AnimatorState> states_;
  std::string defaultState_;
};
ZCLASS(AnimatorController, Asset, FIELDS(FIELD("states", states_), FIELD("defaultState", defaultState_)))

}  // namespace platform
