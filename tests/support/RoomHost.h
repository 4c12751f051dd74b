#pragma once
// Where the harness's worlds find the room service. The remote host (a room
// server in another process, over TCP) is always here; the hosts that run a
// server in this process live in the harness_rooms library, which registers
// them, so that a program without it (the game runner) holds no room server.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Result.h"
#include "platform/room/RoomTransport.h"

namespace platform {
class World;
}

namespace harness {

struct HarnessOptions;
enum class RoomWire;

class RoomHost {
 public:
  virtual ~RoomHost() = default;
  // Connections for `world`'s room client; called once per world.
  virtual platform::room::RoomConnector Connector(platform::World& world) = 0;
  // The TCP port the worlds connect to; 0 when they connect in-process.
  virtual uint16_t port() const = 0;
  // Called by the driver before each round.
  virtual void Settle() {}
};

using RoomHostFactory = std::function<platform::Result<std::unique_ptr<RoomHost>>(const HarnessOptions&)>;

// For static initialisers; false when `wire` has a host already.
bool RegisterRoomHost(RoomWire wire, RoomHostFactory factory);

// The host for `options.wire`, started; an error when this program has none.
platform::Result<std::unique_ptr<RoomHost>> MakeRoomHost(const HarnessOptions& options);

}  // namespace harness
