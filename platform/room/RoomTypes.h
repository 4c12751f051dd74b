#pragma once
// The vocabulary shared by the room server and its clients: lobbies, room
// options, room-list entries, client states, disconnect causes and the error
// codes of refused operations (numbered as the hosted service numbers them).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/room/Value.h"

namespace platform::room {

enum class LobbyType : uint8_t {
  Default = 0,   // room lists pushed to members; matching by expected properties
  SqlLobby = 2,  // no pushed lists; matching and lists by a filter expression
};

struct TypedLobby {
  std::string name;  // "" with Default type: the default lobby
  LobbyType type = LobbyType::Default;

  static TypedLobby Default() { return {}; }
  bool IsDefault() const { return name.empty() && type == LobbyType::Default; }
  friend bool operator==(const TypedLobby&, const TypedLobby&) = default;
  friend auto operator<=>(const TypedLobby&, const TypedLobby&) = default;
};

struct RoomOptions {
  int32_t maxPlayers = 0;  // 0: no limit
  bool isVisible = true;   // listed in its lobby and found by random joins
  bool isOpen = true;      // accepts joiners
  PropertyTable customRoomProperties;
  std::vector<std::string> customRoomPropertiesForLobby;  // keys shown in lists and filters
  // Destroy a leaver's networked objects on every client; off keeps them.
  bool cleanupCacheOnLeave = true;
};

enum class MatchmakingMode : uint8_t {
  FillRoom = 0,  // the oldest matching room first
};

// A room as its lobby lists it.
struct RoomInfo {
  std::string name;
  PropertyTable customProperties;  // the lobby-visible ones only
  int32_t playerCount = 0;
  int32_t maxPlayers = 0;
  bool isOpen = true;
};

enum class ClientState : uint8_t {
  PeerCreated,
  ConnectingToMasterServer,
  ConnectedToMasterServer,
  JoiningLobby,
  JoinedLobby,
  Joining,
  Joined,
  Leaving,
  Disconnecting,
  Disconnected,
};
const char* ClientStateName(ClientState state);

enum class DisconnectCause : uint8_t {
  None,
  DisconnectByClientLogic,  // Disconnect() was called
  DisconnectByServerLogic,  // the server closed the connection (abuse, shutdown)
  ExceptionOnConnect,       // the server could not be reached
  ServerTimeout,            // the connection broke
  ClientTimeout,            // the client went unserviced too long (background)
};
const char* DisconnectCauseName(DisconnectCause cause);

namespace ErrorCode {
inline constexpr int32_t Ok = 0;
inline constexpr int32_t InternalServerError = -1;
inline constexpr int32_t InvalidOperation = -2;
inline constexpr int32_t OperationNotAllowedInCurrentState = -3;
inline constexpr int32_t GameIdAlreadyExists = 32766;
inline constexpr int32_t GameFull = 32765;
inline constexpr int32_t GameClosed = 32764;
inline constexpr int32_t NoRandomMatchFound = 32760;
inline constexpr int32_t GameDoesNotExist = 32758;
inline constexpr int32_t PropertiesCheckFailed = 32700;  // expected values did not hold
}  // namespace ErrorCode

}  // namespace platform::room
