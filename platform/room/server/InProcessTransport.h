#pragma once
// The in-process transport: a client talks to a RoomServer object in the same
// process. Deterministic: the server handles the client's frames only when the
// client flushes, and its answers wait in the inbox until the client's world
// pumps it. The server must outlive every transport connected to it.
#include <memory>

#include "platform/room/RoomTransport.h"
#include "platform/room/server/RoomServer.h"

namespace platform::room {

class InProcessTransport : public RoomTransport {
 public:
  explicit InProcessTransport(RoomServer& server) : server_(server) {}
  ~InProcessTransport() override { Close(); }

  void Open(std::shared_ptr<TransportInbox> inbox) override;
  void Send(Bytes frame) override;
  void Flush() override;
  void Close() override;

  static RoomConnector Connector(RoomServer& server);

 private:
  struct Link {
    std::shared_ptr<TransportInbox> inbox;  // null once closed
  };
  RoomServer& server_;
  std::unique_ptr<Link> link_ = std::make_unique<Link>();
  RoomServer::PeerId peer_ = 0;
  bool open_ = false;
  Bytes outbox_;               // what Send gave, one after another
  std::vector<size_t> sends_;  // the size of each
};

}  // namespace platform::room
