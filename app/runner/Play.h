#pragma once
// The runner's play: one world boots the game from "GlobalScene" on the
// player's data folder, as a client of the room server at host:port, and a
// scripted player goes through start-up, title and login into the lobby,
// acting only through the canvas UI (clicks by path). Every change of the
// game state, the screen and the top popup is printed, and the account line
// once the lobby runs ("account created" on an empty folder, "account found"
// after); a tutorial that comes up is played (TutorialPlay.h) and printed.
// From the lobby the player goes on to a race and back (Road.h).
#include <cstdint>
#include <filesystem>
#include <string>

#include "Road.h"

struct PlayOptions {
  std::string roomHost = "127.0.0.1";
  uint16_t roomPort = 0;
  std::filesystem::path content;
  std::filesystem::path data;
  std::filesystem::path backend;  // the backend's database file; empty: beside the save
  double timeoutSeconds = 300;    // simulated
  bool lobbyPopups = false;       // then opens and closes each lobby popup
  bool tutorial = false;          // the tutorial must come (a new player)
  bool realtime = false;          // on the wall clock (two processes playing each other)
  FriendRole friendRole = FriendRole::None;
  std::string friendCode;  // with FriendRole::Join
};

// 0 once the lobby runs again after the race (or after the popups' tour); 1
// when a step never comes (the failure is printed).
int RunPlay(const PlayOptions& options);
