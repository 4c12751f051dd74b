// Two game worlds meet through the room server executable, as two game
// processes would.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RoomTestSupport.h"
#include "platform/room/TcpTransport.h"

extern char** environ;

namespace {

using namespace roomtest;

// The server process on an ephemeral port; killed when this goes.
class ServerProcess {
 public:
  ServerProcess() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string exe = ZINDLE_ROOM_SERVER_EXE;
    char* argv[] = {exe.data(), const_cast<char*>("--port"), const_cast<char*>("0"), nullptr};
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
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

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

TEST(RoomServerProcess, TwoWorldsMeetAndCallEachOther) {
  ServerProcess server;
  ASSERT_NE(server.port(), 0) << "the server did not start";
  GameClient a("A", TcpTransport::Connector("127.0.0.1", server.port()));
  GameClient b("B", TcpTransport::Connector("127.0.0.1", server.port()));
  for (GameClient* g : {&a, &b}) ASSERT_TRUE(g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return a.client().IsConnectedAndReady() && b.client().IsConnectedAndReady(); }, true));
  a.Do([](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams("Team"), "", MatchOptions("Team")); });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return a.client().InRoom(); }, true));
  b.Do([](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams("Team"), "", MatchOptions("Team")); });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.client().InRoom(); }, true));
  EXPECT_EQ(a.client().CurrentRoom()->name(), b.client().CurrentRoom()->name());
  int id = a.Do([](RoomClient& rc) {
    return rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
  });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.Unit(id) != nullptr; }, true));
  a.Do([&](RoomClient& rc) {
    return rc.GetView(id)->RPC(&TestUnit::OnTransform, Vector3(0, 1, 0), Quaternion::identity());
  });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.Unit(id)->r5Calls == 1; }, true));
  EXPECT_EQ(b.Unit(id)->r5Sender, a.actor());
}

}  // namespace
