/*
 * Runs a room server's TCP listener on loopback and makes the asynchronous wire behave predictably
 * for stepped worlds. Each connection gets a tap that counts frames both ways and holds incoming
 * events back until its world's next frame starts. Settle compares those counts with the server's
 * own and waits until nothing is in flight, so it belongs before each round of frames.
 */
#include "tests/support/rooms/LoopbackWire.h"

#include <chrono>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/room/TcpTransport.h"

namespace harness {

using platform::room::Bytes;
using platform::room::RoomTransport;
using platform::room::TransportEvent;
using platform::room::TransportInbox;

// One connection attempt, seen from the main thread (only the inbox the TCP
// transport pushes into is touched by its I/O thread).
struct LoopbackWire::Tap {
  platform::World* world = nullptr;
  std::shared_ptr<TransportInbox> fromWire = std::make_shared<TransportInbox>();
  std::shared_ptr<TransportInbox> toClient;
  std::deque<TransportEvent> pending;  // read, not yet handed on
  uint64_t sent = 0;
  uint64_t received = 0;
  // False from the moment the connector is called, which makes Settle wait for a connection that
  // is still being set up.
  bool resolved = false;  // Opened, Failed or Closed has come
  bool closed = false;    // the client closed it: nothing more is handed on

  // Moves events from the I/O thread's inbox to `pending`, in order. Frames are counted even after
  // the client closed, since the server has counted them as sent.
  void Collect() {
    for (TransportEvent& event : fromWire->Drain()) {
      if (event.kind == TransportEvent::Kind::Frame) {
        ++received;
      } else {
        resolved = true;
      }
      if (!closed) pending.push_back(std::move(event));
    }
  }
  void HandOn() {
    // Picks up whatever arrived since the last Settle, so it is delivered in this frame too.
    Collect();
    if (toClient)
      for (TransportEvent& event : pending) toClient->Push(std::move(event));
    pending.clear();
  }
};

struct LoopbackWire::Taps {
  std::vector<std::shared_ptr<Tap>> all;  // every attempt: the server's counts cover them all
};

// Sits between the room client and the real transport: outgoing frames are counted on the way
// through, and incoming ones go to the tap's inbox instead of the client's.
class LoopbackWire::CountingTransport final : public RoomTransport {
 public:
  CountingTransport(std::shared_ptr<Tap> tap, std::unique_ptr<RoomTransport> inner)
      : tap_(std::move(tap)), inner_(std::move(inner)) {}
  ~CountingTransport() override { Close(); }

  void Open(std::shared_ptr<TransportInbox> inbox) override {
    tap_->toClient = std::move(inbox);
    inner_->Open(tap_->fromWire);
  }
  void Send(Bytes frame) override {
    ++tap_->sent;
    inner_->Send(std::move(frame));
  }
  void Flush() override { inner_->Flush(); }
  void Close() override {
    // Close runs again from the destructor, so a second call must do nothing.
    if (tap_->closed) return;
    inner_->Close();
    tap_->Collect();  // counted, then dropped: nothing arrives after Close
    tap_->closed = true;
    // A connection closed before it opened may never report an outcome; without this Settle would
    // wait for it until the deadline.
    tap_->resolved = true;
    tap_->pending.clear();
    tap_->toClient.reset();
  }

 private:
  std::shared_ptr<Tap> tap_;
  std::unique_ptr<RoomTransport> inner_;
};

LoopbackWire::LoopbackWire(platform::room::RoomServer& server)
    : server_(server), tcp_(server), taps_(std::make_shared<Taps>()) {}

LoopbackWire::~LoopbackWire() { tcp_.Stop(); }

platform::Result<uint16_t> LoopbackWire::Start() { return tcp_.Start("127.0.0.1", 0); }

platform::room::RoomConnector LoopbackWire::Connector(platform::World& world) {
  // The hook and the connector share ownership of the taps and do not capture `this`, so the taps
  // stay valid for them even if the wire goes first.
  std::shared_ptr<Taps> taps = taps_;
  platform::World* owner = &world;
  // Before the room client's own pump, which drains its inbox.
  world.AddFrameHook(
      platform::FramePhase::FrameStart,
      [taps, owner] {
        for (auto& tap : taps->all)
          if (tap->world == owner) tap->HandOn();
      },
      -2000);
  // Read once here, so the listener must have been started before this call.
  const uint16_t port = tcp_.port();
  return [taps, owner, port]() -> std::unique_ptr<RoomTransport> {
    auto tap = std::make_shared<Tap>();
    tap->world = owner;
    taps->all.push_back(tap);
    return std::make_unique<CountingTransport>(tap, std::make_unique<platform::room::TcpTransport>("127.0.0.1", port));
  };
}

bool LoopbackWire::Settle(double stallGuardSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stallGuardSeconds));
  for (;;) {
    uint64_t sent = 0, received = 0;
    bool resolved = true;
    for (auto& tap : taps_->all) {
      tap->Collect();
      sent += tap->sent;
      received += tap->received;
      resolved = resolved && tap->resolved;
    }
    // Read after the taps, so framesSent is at least as recent as the received counts it is
    // compared with.
    const platform::room::RoomServerStats stats = server_.stats();
    const uint64_t handled = stats.messagesReceived + stats.messagesDropped + writtenOffSent_;
    const uint64_t delivered = received + writtenOffReceived_;
    if (resolved && handled >= sent && delivered >= stats.framesSent) return true;
    if (Clock::now() >= deadline) {
      // Writes off what never arrived, so one lost frame does not stall every later call. With 5
      // sent and 3 handled, 2 are written off and the next call starts balanced at 5.
      if (sent > handled) writtenOffSent_ += sent - handled;
      if (stats.framesSent > delivered) writtenOffReceived_ += stats.framesSent - delivered;
      // Attempts still without an outcome are given up as well, for the same reason.
      for (auto& tap : taps_->all) tap->resolved = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

}  // namespace harness
