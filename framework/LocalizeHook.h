#pragma once
// The localisation entry point that framework texts call (the game data
// layer's LocalizeManager::Localize installs itself here): key to text through
// a per-world function; while none is installed a key reads as itself.
#include <functional>
#include <string>
#include <string_view>

namespace Zindle {

class LocalizeHook {
 public:
  using Function = std::function<std::string(std::string_view key)>;

  static std::string Localize(std::string_view key);
  // On the current world; an empty function restores the default.
  static void Set(Function localize);
};

}  // namespace Zindle
