#pragma once
// StartGame: the start component of the game's scenes. At its creation it
// does nothing when the world's start manager exists; otherwise the screen
// never sleeps, the frame rate is 50 and the game starts. Number and date
// texts need no culture switch: the platform formats them invariantly.
// Only a world booted as the game starts it (SetEnabled, by the composition
// of the game's worlds): the many worlds that load a scene as a fixture keep
// their scenes inert.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

class StartGame : public platform::Component {
 public:
  static constexpr int kFrameRate = 50;

  // Whether the current world's start components start the game (default no).
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  void Awake() override;
};
ZCLASS(StartGame, platform::Component)
