#pragma once
// How a room client reaches a server. A transport carries whole frames; what
// it receives goes into a TransportInbox, which the client drains on its
// world's main thread (a transport's own thread only ever pushes into it).
// A RoomConnector makes a fresh transport for each connection attempt.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/room/Protocol.h"

namespace platform::room {

struct TransportEvent {
  enum class Kind { Opened, Frame, Closed, Failed };
  Kind kind = Kind::Frame;
  Bytes body;             // Frame: the frame without its length prefix
  std::string reason;     // Closed / Failed
  bool byServer = false;  // Closed: the server dropped us
};

class TransportInbox {
 public:
  void Push(TransportEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  std::deque<TransportEvent> Drain() {
    std::lock_guard lock(mutex_);
    std::deque<TransportEvent> out;
    out.swap(events_);
    return out;
  }

 private:
  std::mutex mutex_;
  std::deque<TransportEvent> events_;
};

class RoomTransport {
 public:
  virtual ~RoomTransport() = default;
  // Starts connecting; Opened or Failed arrives in the inbox.
  virtual void Open(std::shared_ptr<TransportInbox> inbox) = 0;
  // Queues one whole frame (length prefix included).
  virtual void Send(Bytes frame) = 0;
  // Hands queued frames on now (the in-process server handles them inside this call).
  virtual void Flush() = 0;
  // Ends the connection; nothing more arrives in the inbox after it returns.
  virtual void Close() = 0;
};

using RoomConnector = std::function<std::unique_ptr<RoomTransport>()>;

}  // namespace platform::room
