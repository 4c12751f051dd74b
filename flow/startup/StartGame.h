#pragma once
// StartGame: the start component of the game's scenes. At its creation it
// does nothing when the world's start manager exists; otherwise the screen
// never sleeps, the frame rate is 50 and the game starts. Number and date
// texts need no culture switch: the platform formats them invariantly.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

class StartGame : public platform::Component {
 public:
  static constexpr int kFrameRate = 50;

  void Awake() override;
};
ZCLASS(StartGame, platform::Component)
