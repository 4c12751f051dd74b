#include "platform/room/server/TcpRoomServer.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace platform::room {

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::ip::tcp::socket socket, RoomServer& server) : socket_(std::move(socket)), server_(server) {}

  void Start() {
    std::weak_ptr<Connection> weak = shared_from_this();
    auto executor = socket_.get_executor();
    // The server calls this on any thread (an in-process client's too):
    // frames wait in `pending_`, and one posted write takes all there are.
    peer_ = server_.Connect(
        [weak, executor](const Bytes& frame) {
          auto self = weak.lock();
          if (!self) return;
          std::lock_guard lock(self->pendingMutex_);
          if (self->overflowed_) return;
          self->pending_.insert(self->pending_.end(), frame.begin(), frame.end());
          // A client that does not read must not hold the server's memory.
          if (self->pending_.size() > self->server_.settings().maxQueuedBytes) {
            self->overflowed_ = true;
            const size_t waiting = self->pending_.size();
            Bytes().swap(self->pending_);
            asio::post(executor, [weak, waiting] {
              if (auto self = weak.lock()) self->CloseUnread(waiting);
            });
            return;
          }
          if (self->writePosted_) return;
          self->writePosted_ = true;
          asio::post(executor, [weak] {
            if (auto self = weak.lock()) self->WriteNext();
          });
        },
        [weak, executor] {
          asio::post(executor, [weak] {
            if (auto self = weak.lock()) self->CloseAfterWrites();
          });
        });
    Read();
  }

  // Ends the connection and tells the room server. What waits to be written
  // goes at once, but for the write in flight, which its handler drops.
  void Close() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
    {
      std::lock_guard lock(pendingMutex_);
      Bytes().swap(pending_);
    }
    if (!writing_) Bytes().swap(sending_);
    server_.Disconnect(peer_);
  }

  void CloseUnread(size_t waiting) {
    if (closed_) return;
    server_.settings().log(ServerLogLevel::Warning, "closing connection " + std::to_string(peer_) + ": " +
                                                        std::to_string(waiting) + " bytes wait for it to read");
    Close();
  }

  bool closed() const { return closed_; }

 private:
  void Read() {
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(buffer_), [self](asio::error_code ec, size_t n) {
      if (ec) return self->Close();
      self->server_.Receive(self->peer_, self->buffer_.data(), n);
      if (!self->closed_) self->Read();
    });
  }

  // On the I/O thread: everything queued goes out in one write, and what
  // comes meanwhile in the next.
  void WriteNext() {
    if (writing_ || closed_) return;
    {
      std::lock_guard lock(pendingMutex_);
      writePosted_ = false;
      sending_.clear();
      sending_.swap(pending_);
    }
    if (sending_.empty()) {
      if (closeWhenDrained_) Close();
      return;
    }
    writing_ = true;
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(sending_), [self](asio::error_code ec, size_t) {
      self->writing_ = false;
      if (self->closed_) {
        Bytes().swap(self->sending_);
        return;
      }
      if (ec) return self->Close();
      self->WriteNext();
    });
  }

  // The server dropped this peer: let its last words (the reason) go out first.
  void CloseAfterWrites() {
    closeWhenDrained_ = true;
    WriteNext();
  }

  asio::ip::tcp::socket socket_;
  RoomServer& server_;
  RoomServer::PeerId peer_ = 0;
  std::array<uint8_t, 16 * 1024> buffer_{};
  std::mutex pendingMutex_;
  Bytes pending_;             // frames the server sent, waiting for the next write
  bool writePosted_ = false;  // a WriteNext is on its way to the I/O thread
  bool overflowed_ = false;   // the client stopped reading: nothing more is queued
  Bytes sending_;             // the write in flight
  bool writing_ = false;
  bool closeWhenDrained_ = false;
  bool closed_ = false;
};

}  // namespace

struct TcpRoomServer::Impl {
  explicit Impl(RoomServer& s) : server(s) {}

  RoomServer& server;
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io};
  asio::steady_timer sweepTimer{io};
  std::thread thread;
  std::vector<std::weak_ptr<Connection>> connections;
  bool acceptFailing = false;

  void Accept() {
    acceptor.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
      if (error == asio::error::operation_aborted || !acceptor.is_open()) return;  // the listener was closed
      if (error) {
        // Out of descriptors (or another passing failure): the listener
        // stays, and tries again once a pause has let connections close.
        if (!acceptFailing)
          server.settings().log(ServerLogLevel::Warning, "cannot accept a connection: " + error.message());
        acceptFailing = true;
        acceptPause.expires_after(std::chrono::milliseconds(50));
        acceptPause.async_wait([this](asio::error_code ec) {
          if (!ec) Accept();
        });
        return;
      }
      acceptFailing = false;
      asio::error_code ignored;
      socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      auto connection = std::make_shared<Connection>(std::move(socket), server);
      std::erase_if(connections, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
      connections.push_back(connection);
      connection->Start();
      Accept();
    });
  }

  // Time-outs are checked a few times within the shorter one.
  void ScheduleSweep() {
    const RoomServerSettings& s = server.settings();
    double shortest = 0;
    for (double t : {s.helloTimeoutSeconds, s.idleTimeoutSeconds})
      if (t > 0 && (shortest == 0 || t < shortest)) shortest = t;
    if (shortest == 0) return;
    const double every = std::clamp(shortest / 4, 0.01, 1.0);
    sweepTimer.expires_after(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(every)));
    sweepTimer.async_wait([this](asio::error_code ec) {
      if (ec) return;
      server.Sweep();
      ScheduleSweep();
    });
  }
};

TcpRoomServer::TcpRoomServer(RoomServer& server) : server_(server) {}

TcpRoomServer::~TcpRoomServer() { Stop(); }

Result<uint16_t> TcpRoomServer::Start(const std::string& bindAddress, uint16_t port) {
  if (impl_) return Error{"already listening on port " + std::to_string(port_)};
  asio::error_code ec;
  auto address = asio::ip::make_address(bindAddress, ec);
  if (ec) return Error{"bad bind address '" + bindAddress + "'"};
  if (!address.is_loopback())
    return Error{"refusing to listen on '" + bindAddress + "': the room service has no authentication, loopback only"};
  auto impl = std::make_unique<Impl>(server_);
  asio::ip::tcp::endpoint endpoint(address, port);
  impl->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) impl->acceptor.bind(endpoint, ec);
  if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return Error{"cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + ec.message()};
  port_ = impl->acceptor.local_endpoint().port();

  Impl* raw = impl.get();
  asio::post(impl->io, [raw] {
    raw->Accept();
    raw->ScheduleSweep();
  });
  impl->thread = std::thread([raw] { raw->io.run(); });
  impl_ = std::move(impl);
  return port_;
}

void TcpRoomServer::Stop() {
  if (!impl_) return;
  Impl* raw = impl_.get();
  asio::post(raw->io, [raw] {
    asio::error_code ec;
    raw->acceptor.close(ec);
    raw->acceptPause.cancel();
    raw->sweepTimer.cancel();
    for (auto& weak : raw->connections)
      if (auto c = weak.lock()) c->Close();
    raw->connections.clear();
    raw->io.stop();
  });
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_.reset();
}

}  // namespace platform::room
