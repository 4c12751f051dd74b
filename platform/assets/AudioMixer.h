#pragma once
// An audio mixer: its descriptor (group paths, exposed parameters in dB,
// snapshots, update mode) and run-time state: exposed values, snapshot
// transitions. Groups and snapshots are owned by the mixer and read null once
// it is gone; misses are null / false. Nothing here plays sound.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"

namespace platform {

class AudioMixer;

enum class AudioMixerUpdateMode { Normal = 0, UnscaledTime = 1 };

class AudioMixerGroup final : public Object {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string path);
  AudioMixer* audioMixer() const { return mixer_; }
  // "Master/Sfx"; name() is its last part.
  const std::string& path() const { return path_; }

 private:
  AudioMixer* mixer_;
  std::string path_;
};
ZCLASS(AudioMixerGroup, Object)

class AudioMixerSnapshot final : public Object {
 public:
  AudioMixerSnapshot(AudioMixer* mixer, int index, std::string name);
  AudioMixer* audioMixer() const { return mixer_; }
  // Moves the mixer's unpinned parameters to this snapshot's values over
  // `timeToReach` seconds, from where they are now.
  void TransitionTo(float timeToReach);

 private:
  AudioMixer* mixer_;
  int index_;
};
ZCLASS(AudioMixerSnapshot, Object)

// It starts in its first snapshot; a snapshot gives exposed parameters values
// (unlisted ones keep their starting value). As in the engine, SetFloat pins a
// parameter, so snapshots no longer move it, until ClearFloat. TransitionTo
// moves the others linearly in dB over scaled time (unscaled in UnscaledTime
// mode); 0 s is at once.
class AudioMixer : public Asset {
 public:
  struct SnapshotEntry {
    std::string name;
    OrderedMap<std::string, float> values;  // exposed parameter -> dB
  };

  AudioMixer();
  AudioMixer(std::vector<std::string> groups, OrderedMap<std::string, float> exposedParameters,
             std::vector<SnapshotEntry> snapshots);
  ~AudioMixer() override;

  const std::vector<std::string>& groups() const { return groups_; }
  const std::vector<SnapshotEntry>& snapshots() const { return snapshots_; }
  const OrderedMap<std::string, float>& exposedParameters() const { return exposedParameters_; }
  AudioMixerUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AudioMixerUpdateMode mode) { updateMode_ = mode; }

  // Groups whose path holds `subPath` as whole parts ("Sfx" finds
  // "Master/Sfx"), with their sub-groups, in descriptor order; "" finds all.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);
  AudioMixerSnapshot* FindSnapshot(std::string_view name);

  // False when no parameter of that name is exposed.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  bool ClearFloat(const std::string& name);

  ZCLASS_FRIEND;

 private:
  friend class AudioMixerSnapshot;
  struct Runtime;

  Runtime& State() const;
  double Now() const;
  float SnapshotValue(int snapshot, const std::string& name) const;
  float Unpinned(const std::string& name) const;
  void StartTransition(int snapshot, float seconds);

  std::vector<std::string> groups_;
  std::vector<SnapshotEntry> snapshots_;
  OrderedMap<std::string, float> exposedParameters_;
  AudioMixerUpdateMode updateMode_ = AudioMixerUpdateMode::Normal;
  // Made from the descriptor on first use (its fields are read after construction).
  mutable std::unique_ptr<Runtime> runtime_;
};
ZCLASS(AudioMixer::SnapshotEntry, FIELDS(name, values))
ZCLASS(AudioMixer, Asset,
       FIELDS(FIELD("groups", groups_), FIELD("snapshots", snapshots_), FIELD("exposedParameters", exposedParameters_),
              FIELD("updateMode", updateMode_)))

}  // namespace platform
