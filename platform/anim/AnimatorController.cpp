/*
 * Resolves a controller's states for its callers: length, loop flag and events come from the clip
 * asset when one is set and otherwise from the state's inline fields, while names and hashes
 * become an index into states_, the first match winning.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/Animator.h"

namespace platform {

float AnimatorState::clipLength() const {
  const AnimationClip* c = clip.get();
  return c ? c->length() : length;
}

bool AnimatorState::isLooping() const {
  const AnimationClip* c = clip.get();
  return c ? c->isLooping() : loop;
}

const std::vector<AnimationEvent>& AnimatorState::clipEvents() const {
  const AnimationClip* c = clip.get();
  return c ? c->events() : events;
}

int AnimatorController::FindState(std::string_view name) const {
  std::string_view prefix = kLayerName;
  // The size test asks for at least one character after the dot: "Base Layer.Run" is searched as
  // "Run", but "Base Layer." is searched unchanged.
  if (name.size() > prefix.size() + 1 && name.substr(0, prefix.size()) == prefix && name[prefix.size()] == '.') {
    name.remove_prefix(prefix.size() + 1);
  }
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
  const std::string layer = std::string(kLayerName) + ".";
  for (size_t i = 0; i < states_.size(); ++i) {
    if (Animator::StringToHash(states_[i].name) == hash || Animator::StringToHash(layer + states_[i].name) == hash) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states_.empty()) return -1;
  if (defaultState_.empty()) return 0;
  int found = FindState(defaultState_);
  // A default name that matches no state falls back to the first, so -1 comes only from an empty
  // list.
  return found >= 0 ? found : 0;
}

}  // namespace platform
