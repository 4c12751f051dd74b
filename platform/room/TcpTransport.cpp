/*
 * Runs one TCP connection on a thread of its own and turns it into inbox events. Once Open has
 * started that thread, Send and Close reach the socket only by posting to the io_context, so the
 * connection flags need no lock; pendingMutex covers just pending and writePosted. Incoming bytes
 * pass from buffer through the assembler into received and on to the inbox, while outgoing ones
 * move from pending to sending and then out.
 */
#include "platform/room/TcpTransport.h"

#include <asio.hpp>

#include <array>
#include <mutex>
#include <thread>

namespace platform::room {

struct TcpTransport::Impl : std::enable_shared_from_this<TcpTransport::Impl> {
  Impl(std::string h, uint16_t p, size_t maxFrame) : host(std::move(h)), port(p), assembler(maxFrame) {}

  std::string host;
  uint16_t port;
  asio::io_context io;
  // Keeps run() from returning while no operation is outstanding, for example after End, so the
  // handler that Close posts still finds a running loop.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  asio::ip::tcp::socket socket{io};
  std::thread thread;
  std::shared_ptr<TransportInbox> inbox;  // touched on the I/O thread only, after Open
  FrameAssembler assembler;
  std::array<uint8_t, 16 * 1024> buffer{};
  InboxBatch received;  // the frames of one read, handed to the inbox at once
  std::mutex pendingMutex;
  Bytes pending;             // frames sent, waiting for the next write
  bool writePosted = false;  // a WriteNext is on its way to the I/O thread
  Bytes sending;             // the write in flight
  bool connected = false, writing = false, ended = false;

  // A failed read and a failed write can both arrive here; the ended flag lets only the first push
  // an event. Closing the socket aborts whatever is still in flight.
  void End(TransportEvent::Kind kind, const std::string& reason, bool byServer) {
    if (ended) return;
    ended = true;
    asio::error_code ec;
    socket.close(ec);
    if (inbox) inbox->Push({kind, {}, reason, byServer});
  }

  void Read() {
    auto self = shared_from_this();
    // Capturing self keeps the Impl, and with it buffer, alive until the handler has run.
    socket.async_read_some(asio::buffer(buffer), [self](asio::error_code ec, size_t n) {
      if (self->ended) return;
      if (ec) {
        bool eof = ec == asio::error::eof || ec == asio::error::connection_reset;
        return self->End(TransportEvent::Kind::Closed, ec.message(), eof);
      }
      bool bad = false;
      self->assembler.Feed(
          self->buffer.data(), n,
          [&](const uint8_t* body, size_t size) {
            if (!bad) self->received.AddFrame(body, size);
          },
          [&](uint32_t) { bad = true; });
      // Frames completed before an oversized one in the same read are still delivered, ahead of
      // the Closed event.
      self->inbox->Append(self->received);
      if (bad) return self->End(TransportEvent::Kind::Closed, "oversized frame from the server", false);
      self->Read();
    });
  }

  // On the I/O thread: everything sent so far goes out in one write.
  void WriteNext() {
    // An early return leaves writePosted set, so Send only appends; the connect handler or the
    // completion of the current write calls here again and picks up the bytes.
    if (!connected || writing || ended) return;
    {
      std::lock_guard lock(pendingMutex);
      writePosted = false;
      sending.clear();
      // asio::buffer does not copy, so sending must stay unchanged until the write completes,
      // which the writing flag ensures.
      sending.swap(pending);
    }
    if (sending.empty()) return;
    writing = true;
    auto self = shared_from_this();
    asio::async_write(socket, asio::buffer(sending), [self](asio::error_code ec, size_t) {
      self->writing = false;
      if (ec) return self->End(TransportEvent::Kind::Closed, ec.message(), false);
      self->WriteNext();
    });
  }
};

TcpTransport::TcpTransport(std::string host, uint16_t port, size_t maxFrameBytes)
    : impl_(std::make_shared<Impl>(std::move(host), port, maxFrameBytes)) {}

TcpTransport::~TcpTransport() { Close(); }

void TcpTransport::Open(std::shared_ptr<TransportInbox> inbox) {
  auto impl = impl_;
  impl->inbox = std::move(inbox);
  asio::error_code ec;
  auto address = asio::ip::make_address(impl->host, ec);
  if (ec) {
    // No thread exists on this path, so later Send and Close calls return at their joinable test.
    impl->ended = true;
    impl->inbox->Push({TransportEvent::Kind::Failed, {}, "bad address '" + impl->host + "'", false});
    return;
  }
  asio::ip::tcp::endpoint endpoint(address, impl->port);
  impl->socket.async_connect(endpoint, [impl](asio::error_code error) {
    if (impl->ended) return;
    if (error) {
      impl->ended = true;
      impl->inbox->Push({TransportEvent::Kind::Failed, {}, error.message(), false});
      return;
    }
    asio::error_code ignored;
    impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    impl->connected = true;
    // Opened is pushed before the first read starts, so it precedes any frame. WriteNext then
    // sends what was queued while connecting.
    impl->inbox->Push({TransportEvent::Kind::Opened, {}, {}, false});
    impl->Read();
    impl->WriteNext();
  });
  impl->thread = std::thread([impl] { impl->io.run(); });
}

void TcpTransport::Send(Bytes frame) {
  auto& impl = impl_;
  if (!impl->thread.joinable()) return;
  std::lock_guard lock(impl->pendingMutex);
  impl->pending.insert(impl->pending.end(), frame.begin(), frame.end());
  if (impl->writePosted) return;
  impl->writePosted = true;
  asio::post(impl->io, [impl = impl_] { impl->WriteNext(); });
}

// Because ended is set before the socket closes, the aborted handlers push nothing: a Close by the
// caller yields no Closed event. Never call it on the I/O thread, which cannot join itself. A
// second call finds no joinable thread and returns.
void TcpTransport::Close() {
  auto impl = impl_;
  if (!impl->thread.joinable()) return;
  asio::post(impl->io, [impl] {
    impl->ended = true;
    asio::error_code ec;
    impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    impl->socket.close(ec);
    // No stop(): the loop ends by itself once the aborted operations have
    // run, so no handler (and no reference to impl) is left behind.
    impl->work.reset();
  });
  impl->thread.join();
  impl->inbox.reset();
}

RoomConnector TcpTransport::Connector(std::string host, uint16_t port) {
  return [host, port] { return std::make_unique<TcpTransport>(host, port); };
}

}  // namespace platform::room
