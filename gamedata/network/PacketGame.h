#pragma once
// PacketGame: base of the game's handler classes; the game connection
// registers every declared class that derives from it.
#include "gamedata/network/PacketCommand.h"

class PacketGame : public PacketCommand {
 public:
  ~PacketGame() override = 0;
};

inline PacketGame::~PacketGame() = default;
