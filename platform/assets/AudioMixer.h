#pragma once
// Descriptor of an audio mixer: its group paths ("Master", "Master/Sfx"), its
// snapshots and its exposed parameters with their starting values in dB. The
// audio stand-in mixes with them; nothing here plays sound.
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/OrderedMap.h"

namespace platform {

class AudioMixer : public Asset {
 public:
  AudioMixer() = default;

  const std::vector<std::string>& groups() const { return groups_; }
  const std::vector<std::string>& snapshots() const { return snapshots_; }
  const OrderedMap<std::string, float>& exposedParameters() const { return exposedParameters_; }

  template <class V>
  void VisitFields(V& v) {
    v("groups", groups_);
    v("snapshots", snapshots_);
    v("exposedParameters", exposedParameters_);
  }

 private:
  std::vector<std::string> groups_;
  std::vector<std::string> snapshots_;
  OrderedMap<std::string, float> exposedParameters_;
};

}  // namespace platform
