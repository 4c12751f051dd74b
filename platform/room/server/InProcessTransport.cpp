#include "platform/room/server/InProcessTransport.h"

namespace platform::room {

void InProcessTransport::Open(std::shared_ptr<TransportInbox> inbox) {
  link_->inbox = inbox;
  // The server calls these under its own lock and never once Disconnect has
  // returned, which Close waits for before the link goes: the link needs no
  // lock or shared ownership of its own.
  Link* link = link_.get();
  peer_ = server_.Connect(
      [link](const Bytes& frame) {
        if (link->inbox && frame.size() >= 4) link->inbox->PushFrame(frame.data() + 4, frame.size() - 4);
      },
      [link] {
        if (link->inbox) link->inbox->Push({TransportEvent::Kind::Closed, {}, "closed by the server", true});
        link->inbox.reset();
      });
  open_ = true;
  inbox->Push({TransportEvent::Kind::Opened, {}, {}, false});
}

void InProcessTransport::Send(Bytes frame) {
  if (!open_) return;
  outbox_.insert(outbox_.end(), frame.begin(), frame.end());
  sends_.push_back(frame.size());
}

void InProcessTransport::Flush() {
  if (!open_ || sends_.empty()) return;
  // The server takes what each Send gave as a chunk of its own, all under
  // one taking of its lock. The buffers are swapped out while it does (it only ever pushes into inboxes) and
  // kept for the next frames.
  Bytes bytes;
  std::vector<size_t> sizes;
  bytes.swap(outbox_);
  sizes.swap(sends_);
  server_.ReceiveEach(peer_, bytes.data(), sizes);
  bytes.clear();
  sizes.clear();
  if (sends_.empty()) {
    outbox_.swap(bytes);
    sends_.swap(sizes);
  }
}

void InProcessTransport::Close() {
  if (!open_) return;
  open_ = false;
  outbox_.clear();
  sends_.clear();
  server_.Disconnect(peer_);  // no frame comes after it
  link_->inbox.reset();
}

RoomConnector InProcessTransport::Connector(RoomServer& server) {
  return [&server] { return std::make_unique<InProcessTransport>(server); };
}

}  // namespace platform::room
