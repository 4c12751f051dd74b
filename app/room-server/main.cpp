// The room server as a process: game processes on this machine reach it over
// loopback TCP. Runs until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/room/server/RoomServer.h"
#include "platform/room/server/TcpRoomServer.h"

namespace {

// The handler does nothing but store to this flag, because little else is allowed inside a signal
// handler. volatile makes the loop in main read it afresh on each pass.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Zindle room server: rooms, lobbies and relays for game clients over loopback TCP"};
  std::string bind = "127.0.0.1";
  int port = 5055;
  bool verbose = false;
  platform::room::RoomServerSettings settings;
  // The range check runs during parsing, so the later cast to uint16_t cannot cut the number
  // short.
  cli.add_option("--port", port, "TCP port; 0 picks a free one (printed at start)")->check(CLI::Range(0, 65535));
  cli.add_option("--bind", bind, "loopback address to listen on");
  cli.add_option("--max-message-bytes", settings.maxMessageBytes, "largest message body accepted");
  cli.add_option("--max-messages-per-second", settings.maxMessagesPerSecond, "sustained message rate per connection");
  cli.add_option("--burst-messages", settings.burstMessages, "messages allowed in one burst per connection");
  cli.add_option("--max-strikes", settings.maxStrikes, "bad messages before a connection is closed");
  cli.add_option("--max-connections", settings.maxConnections, "open connections; more are refused at once")
      ->check(CLI::PositiveNumber);
  cli.add_option("--hello-timeout", settings.helloTimeoutSeconds, "seconds for a connection's first message (0: none)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--idle-timeout", settings.idleTimeoutSeconds, "seconds of silence that end a connection (0: none)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--max-queued-bytes", settings.maxQueuedBytes, "unread output that ends a connection");
  cli.add_option("--max-room-state-bytes", settings.maxRoomStateBytes,
                 "a room's properties, members and live objects, encoded");
  cli.add_option("--max-player-state-bytes", settings.maxPlayerStateBytes,
                 "one member's name, user id and properties, encoded");
  cli.add_flag("--verbose", verbose, "log refused requests too");
  // Fills the variables bound above. On --help or a bad option it returns from main with CLI11's
  // exit code, before a server exists. Options not given keep the defaults in settings.
  CLI11_PARSE(cli, argc, argv);

  // Set after parsing because the lambda copies verbose at this point; made earlier, it would hold
  // false whatever the command line said.
  settings.log = [verbose](platform::room::ServerLogLevel level, const std::string& line) {
    if (level == platform::room::ServerLogLevel::Info && !verbose) return;
    const char* tag = level == platform::room::ServerLogLevel::Error     ? "error"
                      : level == platform::room::ServerLogLevel::Warning ? "warning"
                                                                         : "info";
    std::fprintf(stderr, "room-server %s: %s\n", tag, line.c_str());
  };
  platform::room::RoomServer server(settings);
  // Declared after server, so it is destroyed first and the room logic outlives the transport that
  // was given it.
  platform::room::TcpRoomServer tcp(server);
  auto listening = tcp.Start(bind, static_cast<uint16_t>(port));
  if (!listening) {
    std::fprintf(stderr, "room-server: %s\n", listening.message().c_str());
    return 1;
  }
  // Prints the port that Start returned, not the one asked for: with --port 0 they differ, and
  // this line is how a caller learns the real one.
  std::printf("room-server listening on %s:%u\n", bind.c_str(), static_cast<unsigned>(*listening));
  // Output to a pipe is buffered in blocks, so without the flush a parent process waiting for this
  // line could wait until exit.
  std::fflush(stdout);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // A signal that interrupts the sleep ends it early; otherwise the flag is noticed within 100 ms.
  while (!g_stop) {
    timespec pause{0, 100 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  // Stopped before the counters are read, so the totals printed are those after the transport has
  // ended.
  tcp.Stop();
  auto stats = server.stats();
  std::printf("room-server stopped: %llu messages in, %llu relayed, %llu dropped, %llu connections closed\n",
              static_cast<unsigned long long>(stats.messagesReceived), static_cast<unsigned long long>(stats.relayed),
              static_cast<unsigned long long>(stats.messagesDropped),
              static_cast<unsigned long long>(stats.connectionsClosed));
  return 0;
}
