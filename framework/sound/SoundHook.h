#pragma once
// The sound entry point that framework views call (the game data layer's
// SoundManager::OnPlay installs itself here): plays a sound by key through a
// per-world function; while none is installed nothing plays.
#include <functional>
#include <string_view>

namespace Zindle {

class SoundHook {
 public:
  using Function = std::function<void(std::string_view key)>;

  static void OnPlay(std::string_view key);
  // On the current world; an empty function removes it.
  static void Set(Function play);
};

}  // namespace Zindle
