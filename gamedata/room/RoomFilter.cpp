/*
 * Takes the match kind from the current dungeon, or Personal without one.
 */
#include "gamedata/room/RoomFilter.h"

#include "gamedata/Data.h"

std::string RoomFilter::GetC0Code() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  return dungeon ? dungeon->GetMatchRoomCode() : C0Personal;
}
