#pragma once
// The game UI's part of a world's set-up: every screen's popup routes and
// sub-states on the world's screen registry. Each game-UI class that is
// opened or added by name registers here, once per world.
void RegisterGameUI();
