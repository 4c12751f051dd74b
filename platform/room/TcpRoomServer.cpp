#include "platform/room/TcpRoomServer.h"

#include <asio.hpp>

#include <array>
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
          self->pending_.insert(self->pending_.end(), frame.begin(), frame.end());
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

  // Ends the connection and tells the room server.
  void Close() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
    server_.Disconnect(peer_);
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
  Bytes sending_;             // the write in flight
  bool writing_ = false;
  bool closeWhenDrained_ = false;
  bool closed_ = false;
};

}  // namespace

struct TcpRoomServer::Impl {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io};
  std::thread thread;
  std::vector<std::weak_ptr<Connection>> connections;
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
  auto impl = std::make_unique<Impl>();
  asio::ip::tcp::endpoint endpoint(address, port);
  impl->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) impl->acceptor.bind(endpoint, ec);
  if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return Error{"cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + ec.message()};
  port_ = impl->acceptor.local_endpoint().port();

  Impl* raw = impl.get();
  RoomServer& server = server_;
  auto accept = std::make_shared<std::function<void()>>();
  *accept = [raw, &server, accept] {
    raw->acceptor.async_accept([raw, &server, accept](asio::error_code error, asio::ip::tcp::socket socket) {
      if (error) return;  // the listener was closed
      asio::error_code ignored;
      socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      auto connection = std::make_shared<Connection>(std::move(socket), server);
      std::erase_if(raw->connections, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
      raw->connections.push_back(connection);
      connection->Start();
      (*accept)();
    });
  };
  asio::post(impl->io, [accept] { (*accept)(); });
  impl->thread = std::thread([raw, accept]() mutable {
    raw->io.run();
    *accept = nullptr;  // breaks the handler's cycle once the loop is done
  });
  impl_ = std::move(impl);
  return port_;
}

void TcpRoomServer::Stop() {
  if (!impl_) return;
  Impl* raw = impl_.get();
  asio::post(raw->io, [raw] {
    asio::error_code ec;
    raw->acceptor.close(ec);
    for (auto& weak : raw->connections)
      if (auto c = weak.lock()) c->Close();
    raw->connections.clear();
    raw->io.stop();
  });
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_.reset();
}

}  // namespace platform::room
