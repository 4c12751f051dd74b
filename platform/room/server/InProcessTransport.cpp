#include "platform/room/server/InProcessTransport.h"

namespace platform::room {

void InProcessTransport::Open(std::shared_ptr<TransportInbox> inbox) {
  {
    std::lock_guard lock(link_->mutex);
    link_->inbox = inbox;
  }
  std::weak_ptr<Link> weak = link_;
  peer_ = server_.Connect(
      [weak](const Bytes& frame) {
        auto link = weak.lock();
        if (!link || frame.size() < 4) return;
        std::lock_guard lock(link->mutex);
        if (link->inbox)
          link->inbox->Push({TransportEvent::Kind::Frame, Bytes(frame.begin() + 4, frame.end()), {}, false});
      },
      [weak] {
        auto link = weak.lock();
        if (!link) return;
        std::lock_guard lock(link->mutex);
        if (link->inbox) link->inbox->Push({TransportEvent::Kind::Closed, {}, "closed by the server", true});
        link->inbox.reset();
      });
  open_ = true;
  inbox->Push({TransportEvent::Kind::Opened, {}, {}, false});
}

void InProcessTransport::Send(Bytes frame) {
  if (open_) outbox_.push_back(std::move(frame));
}

void InProcessTransport::Flush() {
  if (!open_) return;
  std::vector<Bytes> frames;
  frames.swap(outbox_);
  for (const Bytes& f : frames) server_.Receive(peer_, f.data(), f.size());
}

void InProcessTransport::Close() {
  if (!open_) return;
  open_ = false;
  outbox_.clear();
  {
    std::lock_guard lock(link_->mutex);
    link_->inbox.reset();
  }
  server_.Disconnect(peer_);
}

RoomConnector InProcessTransport::Connector(RoomServer& server) {
  return [&server] { return std::make_unique<InProcessTransport>(server); };
}

}  // namespace platform::room
