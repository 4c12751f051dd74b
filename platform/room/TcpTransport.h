#pragma once
// The client side of the room protocol over TCP: connects to a room server's
// address on its own I/O thread, writes frames as soon as they are sent and
// pushes every frame it reads into the client's inbox.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/room/RoomTransport.h"

namespace platform::room {

class TcpTransport : public RoomTransport {
 public:
  TcpTransport(std::string host, uint16_t port, size_t maxFrameBytes = kMaxServerFrameBytes);
  ~TcpTransport() override;

  void Open(std::shared_ptr<TransportInbox> inbox) override;
  void Send(Bytes frame) override;
  void Flush() override {}
  void Close() override;

  static RoomConnector Connector(std::string host, uint16_t port);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform::room
