#pragma once
// The start-up flow's ways into the lobby and the title for the race, which
// cannot name the lobby and title states itself: Install fills the world's
// RaceExits (the lobby ready state; the title ready state with true; the
// transition waits while either still loads its scene). The tutorial's ready
// state belongs to the tutorial: ToTutorial switches to it with false where the
// tutorial set `toTutorial`, else straight to the lobby ready state.
#include <functional>

#include "framework/singletons/Singleton.h"

struct StartupExits : Zindle::Singleton<StartupExits> {
  std::function<void()> toTutorial;  // the immediate switch to the tutorial ready state (parameter false)

  static void Install();
  // From the title, the lobby scene loaded: the tutorial while the battle
  // tutorial is not done, else the lobby ready state with false.
  static void GoOnFromTitle();
};
