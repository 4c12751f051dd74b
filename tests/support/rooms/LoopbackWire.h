#pragma once
// The harness's loopback TCP wire: a TcpRoomServer on the shared RoomServer
// and client transports (TcpTransport underneath) that count the frames each
// way. Settle(), called by the driver between rounds, waits until every frame
// a client wrote has been handled by the server, every frame the server wrote
// has reached its client and every connection attempt has its answer: a TCP
// run then steps round by round like the in-process one, and a simulated
// time-out means the game did not get there, not that the wire was slow.
// What a transport reads is handed to its room client at the start of its
// world's next frame. The server must outlive the wire; the wire, every world
// it made a connector for.
#include <cstdint>
#include <memory>

#include "platform/core/Result.h"
#include "platform/room/RoomTransport.h"
#include "platform/room/server/RoomServer.h"
#include "platform/room/server/TcpRoomServer.h"

namespace platform {
class World;
}

namespace harness {

class LoopbackWire {
 public:
  explicit LoopbackWire(platform::room::RoomServer& server);
  ~LoopbackWire();
  LoopbackWire(const LoopbackWire&) = delete;
  LoopbackWire& operator=(const LoopbackWire&) = delete;

  // Listens on 127.0.0.1 on a free port; answers the port.
  platform::Result<uint16_t> Start();
  uint16_t port() const { return tcp_.port(); }

  // Connections for `world`'s room client; call once per world.
  platform::room::RoomConnector Connector(platform::World& world);

  // Waits until the wire is settled, at most `stallGuardSeconds` of wall time.
  // False when the guard ran out (a connection died with frames in flight):
  // what never arrived is then written off, so later rounds do not stall on it.
  bool Settle(double stallGuardSeconds = 5.0);

 private:
  struct Tap;
  struct Taps;
  class CountingTransport;

  platform::room::RoomServer& server_;
  platform::room::TcpRoomServer tcp_;
  std::shared_ptr<Taps> taps_;
  uint64_t writtenOffSent_ = 0;      // client frames the server will never handle
  uint64_t writtenOffReceived_ = 0;  // server frames no client will read
};

}  // namespace harness
