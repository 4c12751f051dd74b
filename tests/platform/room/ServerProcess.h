#pragma once
// The room server executable as a child process on an ephemeral port, and a
// connection to it that speaks the protocol by hand over a plain socket.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/room/Protocol.h"

namespace roomtest {

// Started with `args` after "--port 0"; its standard error goes to a file
// the test can read. Killed when this goes.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> args = {}) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string log = (dir_.path() / "stderr.log").string();
    std::vector<std::string> argv = {ZINDLE_ROOM_SERVER_EXE, "--port", "0"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    // Only async-signal-safe calls between fork and exec.
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) dup2(err, STDERR_FILENO);
      close(fds[0]);
      execv(raw[0], raw.data());
      _exit(127);
    }
    close(fds[1]);
    // "room-server listening on 127.0.0.1:PORT", within 10 s.
    std::string line;
    pollfd p{fds[0], POLLIN, 0};
    while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char buffer[256];
      ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    auto colon = line.rfind(':');
    if (colon != std::string::npos) port_ = static_cast<uint16_t>(std::stoi(line.substr(colon + 1)));
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  uint16_t port() const { return port_; }
  bool Alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Lowers the number of descriptors the running server may hold.
  bool LimitDescriptors(rlim_t count) const {
    rlimit limit{count, count};
    return prlimit(pid_, RLIMIT_NOFILE, &limit, nullptr) == 0;
  }
  // Resident memory in KiB (VmRSS), or -1.
  long RssKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
  }
  std::string Log() const {
    std::ifstream in(dir_.path() / "stderr.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  test::TempDir dir_;
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

// A blocking socket to the server. Reads only when asked, so a test can
// leave it unread.
class RawTcpPeer {
 public:
  // `receiveBuffer` > 0 shrinks the socket's receive buffer before connecting.
  explicit RawTcpPeer(uint16_t port, int receiveBuffer = 0) : assembler_(platform::room::kMaxServerFrameBytes) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawTcpPeer() { Close(); }
  RawTcpPeer(const RawTcpPeer&) = delete;
  RawTcpPeer& operator=(const RawTcpPeer&) = delete;

  bool connected() const { return connected_; }
  bool Send(const platform::room::ClientMessage& m) { return SendBytes(platform::room::EncodeClient(++seq_, m)); }
  bool SendBytes(const platform::room::Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // Reads what arrives within `ms`; false once the server closed the connection.
  bool Pump(int ms) {
    if (ended_) return false;
    pollfd p{fd_, POLLIN, 0};
    while (poll(&p, 1, ms) > 0) {
      uint8_t buffer[64 * 1024];
      ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        ended_ = true;
        return false;
      }
      assembler_.Feed(
          buffer, static_cast<size_t>(n),
          [&](const uint8_t* body, size_t size) {
            auto m = platform::room::DecodeServer(body, size);
            if (m) received.push_back(std::move(*m));
          },
          [](uint32_t) {});
      ms = 0;
    }
    return true;
  }
  // Reads until `done` holds or the server closes, for at most `seconds`.
  bool ReadUntil(const std::function<bool()>& done, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      if (!Pump(20)) break;
    return done();
  }
  // True when the server closes the connection within `seconds`.
  bool WaitClosed(double seconds) {
    ReadUntil([&] { return ended_; }, seconds);
    return ended_;
  }
  bool ended() const { return ended_; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  template <class M>
  const M* Last() const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (auto* m = std::get_if<M>(&*it)) return m;
    return nullptr;
  }
  template <class M>
  int Count() const {
    int n = 0;
    for (auto& m : received) n += std::holds_alternative<M>(m);
    return n;
  }

  std::vector<platform::room::ServerMessage> received;

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool ended_ = false;
  uint32_t seq_ = 0;
  platform::room::FrameAssembler assembler_;
};

}  // namespace roomtest
