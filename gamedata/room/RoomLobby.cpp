/*
 * Hands out one shared lobby object, built on the first call.
 */
#include "gamedata/room/RoomLobby.h"

const platform::room::TypedLobby& RoomLobby::Lobby() {
  static const platform::room::TypedLobby lobby{"Lobby", platform::room::LobbyType::SqlLobby};
  return lobby;
}
