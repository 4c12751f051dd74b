#pragma once
// How a room client reaches a server. A transport carries whole frames; what
// it receives goes into a TransportInbox, which the client drains on its
// world's main thread (a transport's own thread only ever pushes into it).
// A RoomConnector makes a fresh transport for each connection attempt.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// What a transport has received, in arrival order: frames, their bodies side
// by side in one buffer, and the connection's other events. A batch is
// drained whole and handed back empty to be filled again, so that its
// buffers are kept from one drain to the next.
struct InboxBatch {
  struct Entry {
    TransportEvent::Kind kind = TransportEvent::Kind::Frame;
    size_t offset = 0, size = 0;  // Frame: where its body is in `bytes`
    std::string reason;           // Closed / Failed
    bool byServer = false;
  };
  std::vector<Entry> entries;
  Bytes bytes;

  const uint8_t* Body(const Entry& entry) const { return bytes.data() + entry.offset; }
  void AddFrame(const uint8_t* body, size_t size);
  void Clear() {
    entries.clear();
    bytes.clear();
  }
};

class TransportInbox {
 public:
  void Push(TransportEvent event);
  // One frame's body (without its length prefix), copied in.
  void PushFrame(const uint8_t* body, size_t size);
  // Everything in `batch`, after what came before; `batch` is left empty.
  void Append(InboxBatch& batch);
  // Hands over everything pushed so far: `into` is cleared and swapped with
  // the inbox's own batch, whose buffers the inbox takes in exchange.
  void Drain(InboxBatch& into);
  // The same as whole events, each frame's body a copy of its own.
  std::deque<TransportEvent> Drain();

 private:
  // Held only to add to or swap the batch, never across a wait: a spin
  // lock costs a relay less than a mutex would.
  class SpinLock {
   public:
    void lock() {
      while (held_.exchange(true, std::memory_order_acquire))
        while (held_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { held_.store(false, std::memory_order_release); }

   private:
    std::atomic<bool> held_{false};
  };
  SpinLock lock_;
  InboxBatch pending_;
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
