#pragma once
// The scripted player's tour of the lobby's popups: each opened from its lobby
// button, what it shows printed, then closed by its close button, all by
// canvas clicks.
#include "tests/support/GameHarness.h"

// 0 when every popup opened and closed; 1 at the first that did not.
int RunLobbyPopups(harness::GameHarness& game, harness::HarnessWorld& world);
