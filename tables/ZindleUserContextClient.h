#pragma once
// ZindleUserContextClient: the game's user context (settings asset "ZindleUserContextClient", the
// framework context's Client): the game's localisation table (read-only), a ZindleUserLocalize made on first use and
// kept, and button sounds played by the game's sound manager, which installs itself as the current
// world's player (without one a button plays nothing); an empty key plays "SND_SFX_UI_1".
#include <functional>
#include <string>

#include "framework/settings/ZindleUserContext.h"
#include "platform/core/Class.h"

namespace Zindle::Table {

class ZindleUserContextClient : public ZindleUserContext {
 public:
  using SoundPlayer = std::function<void(const std::string& soundKey)>;

  static constexpr const char* kDefaultButtonSound = "SND_SFX_UI_1";

  platform::Object* TableLocalize() override;
  ILocalize* Localize() override;
  void OnButtonSound(const std::string& soundKey) override;

  // On the current world; an empty player removes it.
  static void SetSoundPlayer(SoundPlayer player);
};
ZCLASS(ZindleUserContextClient, ZindleUserContext)

}  // namespace Zindle::Table
