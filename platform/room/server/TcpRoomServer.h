#pragma once
// The room server over loopback TCP: accepts connections on its own I/O
// thread and hands their bytes to a RoomServer, which must outlive it. The
// service has no authentication, so it only listens on loopback addresses.
// A failed accept (out of descriptors) pauses the listener briefly, never
// ends it; the server's time-outs are swept on the same thread, and a client
// whose unread output passes the server's maxQueuedBytes is closed.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/room/server/RoomServer.h"

namespace platform::room {

class TcpRoomServer {
 public:
  explicit TcpRoomServer(RoomServer& server);
  ~TcpRoomServer();
  TcpRoomServer(const TcpRoomServer&) = delete;
  TcpRoomServer& operator=(const TcpRoomServer&) = delete;

  // Listens on `bindAddress`:`port` (0: an ephemeral port); answers the port.
  Result<uint16_t> Start(const std::string& bindAddress = "127.0.0.1", uint16_t port = 0);
  // Closes every connection (their players leave their rooms) and the listener.
  void Stop();
  uint16_t port() const { return port_; }

 private:
  struct Impl;
  RoomServer& server_;
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace platform::room
