#pragma once
// The localisation entry point that framework texts call (the game data
// layer's LocalizeManager::Localize installs itself here): key to text through
// a per-world function; while none is installed a key reads as itself. The
// language-change notice lives here too, so framework texts can listen before
// the game's localisation exists; the game raises it with NotifyChanged.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Zindle {

class LocalizeHook {
 public:
  using Function = std::function<std::string(std::string_view key)>;
  using Listener = std::function<void()>;
  using ListenerId = std::uint64_t;

  static std::string Localize(std::string_view key);
  // On the current world; an empty function restores the default.
  static void Set(Function localize);

  // Listeners of the current world, called in the order added; one removed
  // during a notice is not called after it. Removing an unknown id does nothing.
  static ListenerId AddChangeListener(Listener listener);
  static void RemoveChangeListener(ListenerId id);
  static void NotifyChanged();
};

}  // namespace Zindle
