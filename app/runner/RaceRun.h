#pragma once
// The runner's race: two worlds in this process, each its own room client of
// the room server at host:port, meet in a fresh room, the first fills its
// other places with bots through the AI-filled match (printing each bot's
// arrival, the match count-down and the start), and they race a scripted
// racer each beside the bots' AI racers through the race round, printing the
// count-downs, each checkpoint with the racer's rank, the ranks once every
// few seconds, the finish order and the end; each world logs in to the
// in-process backend and runs the game's HUD, whose banners, rank table (each
// second) and result request are printed too. Fresh data folders: the
// player's saves are not touched.
#include <cstdint>
#include <filesystem>
#include <string>

struct RaceRunOptions {
  std::string roomHost = "127.0.0.1";
  uint16_t roomPort = 0;
  std::filesystem::path content;
  std::string scene = "PvPScene_1";
  double timeoutSeconds = 600;  // simulated; three rounds take about 90 s, held-up AI racers longer
  int aiRacers = 0;             // RunAIRace: the master's AI racers beside the scripted player
};

// 0 when both racers finished and both worlds saw both end; 1 otherwise.
int RunRace(const RaceRunOptions& options);

// One world in a fresh room: a scripted racer and `aiRacers` AI racers of this
// (master) client, printing every racer's checkpoints, the ranks every few
// seconds and the finish order. 0 when every racer finished; 1 otherwise.
int RunAIRace(const RaceRunOptions& options);
