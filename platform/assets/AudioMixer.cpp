/*
 * Works out exposed parameter values on demand: a pinned value wins, otherwise the value comes
 * from the current snapshot move, and a snapshot that does not list the parameter yields its
 * starting value. Nothing ticks; each read computes the move's progress from the clock. Groups,
 * snapshots, pins and the move itself live in a Runtime that State() builds on first use, so every
 * path that needs them goes through State().
 */
#include "platform/assets/AudioMixer.h"

#include <algorithm>
#include <utility>

#include "platform/core/World.h"

namespace platform {

struct AudioMixer::Runtime {
  std::vector<std::unique_ptr<AudioMixerGroup>> groups;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
  OrderedMap<std::string, float> pinned;  // set by SetFloat until cleared
  int target = 0;                         // the snapshot reached or being moved to
  OrderedMap<std::string, float> from;    // values when the move began
  double start = 0;
  // Seconds; 0 means no move is under way and Unpinned returns the target's value directly.
  double duration = 0;
};

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string path) : mixer_(mixer), path_(std::move(path)) {
  size_t slash = path_.rfind('/');
  SetName(slash == std::string::npos ? path_ : path_.substr(slash + 1));
}

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer* mixer, int index, std::string name) : mixer_(mixer), index_(index) {
  SetName(std::move(name));
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) { mixer_->StartTransition(index_, timeToReach); }

AudioMixer::AudioMixer() = default;

AudioMixer::AudioMixer(std::vector<std::string> groups, OrderedMap<std::string, float> exposedParameters,
                       std::vector<SnapshotEntry> snapshots)
    : groups_(std::move(groups)), snapshots_(std::move(snapshots)), exposedParameters_(std::move(exposedParameters)) {}

AudioMixer::~AudioMixer() = default;

// Const so that reads such as GetFloat can trigger the build; runtime_ is mutable, and the
// const_cast supplies the non-const back pointer that groups and snapshots keep.
AudioMixer::Runtime& AudioMixer::State() const {
  if (!runtime_) {
    runtime_ = std::make_unique<Runtime>();
    auto* self = const_cast<AudioMixer*>(this);
    // Every mixer has its master group, listed or not.
    if (groups_.empty()) runtime_->groups.push_back(std::make_unique<AudioMixerGroup>(self, "Master"));
    for (const std::string& path : groups_) runtime_->groups.push_back(std::make_unique<AudioMixerGroup>(self, path));
    for (size_t i = 0; i < snapshots_.size(); ++i) {
      runtime_->snapshots.push_back(
          std::make_unique<AudioMixerSnapshot>(self, static_cast<int>(i), snapshots_[i].name));
    }
  }
  return *runtime_;
}

double AudioMixer::Now() const {
  World* w = world();
  // Without a world the clock stands at 0, so a timed move started there stays at its starting
  // values.
  if (!w) return 0;
  return updateMode_ == AudioMixerUpdateMode::UnscaledTime ? w->time().unscaledTime : w->time().time;
}

namespace {
// True when the '/'-separated parts of `sub` appear in a row among those of `path`.
bool HoldsParts(std::string_view path, std::string_view sub) {
  if (sub.empty()) return true;
  // Goes on one character after a rejected hit, so a later whole part is still found: "Fx" in
  // "MyFx/Fx" fails at 2, after a 'y', and matches at 5.
  for (size_t at = path.find(sub); at != std::string_view::npos; at = path.find(sub, at + 1)) {
    bool startsPart = at == 0 || path[at - 1] == '/';
    size_t end = at + sub.size();
    bool endsPart = end == path.size() || path[end] == '/';
    if (startsPart && endsPart) return true;
  }
  return false;
}
}  // namespace

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<AudioMixerGroup*> out;
  for (auto& group : State().groups)
    if (HoldsParts(group->path(), subPath)) out.push_back(group.get());
  return out;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) {
  for (auto& snapshot : State().snapshots)
    if (snapshot->name() == name) return snapshot.get();
  return nullptr;
}

float AudioMixer::SnapshotValue(int snapshot, const std::string& name) const {
  // The range test also covers a mixer without snapshots, whose target is still 0; its parameters
  // then read their starting values.
  if (snapshot >= 0 && snapshot < static_cast<int>(snapshots_.size())) {
    const auto& values = snapshots_[static_cast<size_t>(snapshot)].values;
    if (auto it = values.find(name); it != values.end()) return it->second;
  }
  auto it = exposedParameters_.find(name);
  return it == exposedParameters_.end() ? 0.0f : it->second;
}

float AudioMixer::Unpinned(const std::string& name) const {
  const Runtime& r = State();
  const float target = SnapshotValue(r.target, name);
  const double elapsed = Now() - r.start;
  // A zero duration returns here, before the division below.
  if (r.duration <= 0 || elapsed >= r.duration) return target;
  auto it = r.from.find(name);
  const float from = it == r.from.end() ? target : it->second;
  // The clamp holds the starting value if the clock reads earlier than the move's start. Going
  // from -20 to 0 dB over 2 s, after 0.5 s k is 0.25 and the result is -15.
  const double k = std::max(0.0, elapsed / r.duration);
  return static_cast<float>(from + (static_cast<double>(target) - from) * k);
}

void AudioMixer::StartTransition(int snapshot, float seconds) {
  Runtime& r = State();
  OrderedMap<std::string, float> from;
  // Unpinned reads the move still stored in r, so every value is sampled before from, target,
  // start or duration changes. An interrupted move therefore continues from where it is. Pins are
  // ignored here, which gives pinned parameters a starting point too.
  for (const auto& [name, start] : exposedParameters_) from.insert_or_assign(name, Unpinned(name));
  r.from = std::move(from);
  r.target = snapshot;
  r.start = Now();
  // Negative times count as 0, which is an immediate change.
  r.duration = seconds > 0 ? seconds : 0;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  if (!exposedParameters_.contains(name)) return false;
  State().pinned.insert_or_assign(name, value);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  if (!exposedParameters_.contains(name)) return false;
  const Runtime& r = State();
  auto pin = r.pinned.find(name);
  value = pin != r.pinned.end() ? pin->second : Unpinned(name);
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  if (!exposedParameters_.contains(name)) return false;
  // The parameter returns to the snapshot value at once, joining a running move partway. Clearing
  // one that was not pinned also returns true.
  State().pinned.erase(name);
  return true;
}

}  // namespace platform
