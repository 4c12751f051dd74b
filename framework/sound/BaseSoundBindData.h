#pragma once
// BaseSoundBindData: one sound entry: the clip (name and folder below the clip
// root), the mixer and mixer group it plays through, its default volume and
// how many more sounds of its key may start while others of it play.
#include <string>

#include "platform/core/Class.h"

namespace Zindle {

struct BaseSoundBindData {
  std::string resourceName;
  std::string resoucePath;
  std::string mixerName;
  std::string mixerGroupName;
  float volume = 1.0f;
  int overlapMax = 0;
};
ZCLASS(BaseSoundBindData, FIELDS(resourceName, resoucePath, mixerName, mixerGroupName, volume, overlapMax))

}  // namespace Zindle
