#pragma once
// RoomLobby: the SQL-filterable lobby "Lobby" in which match rooms are
// created, quick match joins and friend-room lists are fetched.
#include "platform/room/RoomTypes.h"

struct RoomLobby {
  static const platform::room::TypedLobby& Lobby();
};
