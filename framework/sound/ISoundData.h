#pragma once
// ISoundData: the application's binder of sound keys to sound entries, asked
// by the sound player once per key (its answer, "none" included, is cached).
#include <optional>
#include <string>

#include "framework/sound/BaseSoundBindData.h"

namespace Zindle {

class ISoundData {
 public:
  virtual ~ISoundData() = default;
  virtual std::optional<BaseSoundBindData> GetData(const std::string& key) = 0;
};

}  // namespace Zindle
