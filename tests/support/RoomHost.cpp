/*
 * Chooses the room host for a harness. The remote host is built here directly, while the other
 * wires are looked up among factories registered at program start.
 */
#include "tests/support/RoomHost.h"

#include <map>
#include <string>
#include <utility>

#include "platform/room/TcpTransport.h"
#include "tests/support/GameHarness.h"

namespace harness {
namespace {

// A function-local static is built on first use, so registrations made from static initialisers in
// other files find the map ready whatever order they run in.
std::map<RoomWire, RoomHostFactory>& Factories() {
  static std::map<RoomWire, RoomHostFactory> factories;
  return factories;
}

// A room server that runs elsewhere: each world connects to it over TCP.
class RemoteRoomHost : public RoomHost {
 public:
  RemoteRoomHost(std::string host, uint16_t port) : host_(std::move(host)), port_(port) {}
  platform::room::RoomConnector Connector(platform::World&) override {
    // Copies the host and port, so the connector does not depend on this object staying alive.
    return [host = host_, port = port_] { return std::make_unique<platform::room::TcpTransport>(host, port); };
  }
  uint16_t port() const override { return port_; }

 private:
  std::string host_;
  uint16_t port_;
};

}  // namespace

bool RegisterRoomHost(RoomWire wire, RoomHostFactory factory) {
  // emplace leaves an existing entry alone: the first factory for a wire stays, and a second one
  // gets false.
  return Factories().emplace(wire, std::move(factory)).second;
}

platform::Result<std::unique_ptr<RoomHost>> MakeRoomHost(const HarnessOptions& options) {
  if (options.wire == RoomWire::Remote) {
    if (options.roomHost.empty() || options.roomPort == 0) {
      return platform::Error{"a remote room service needs a host and a port"};
    }
    return std::unique_ptr<RoomHost>(std::make_unique<RemoteRoomHost>(options.roomHost, options.roomPort));
  }
  // Reached for in-process wires only. Finding nothing means no factory was registered for this
  // wire, which is reported as an error.
  auto found = Factories().find(options.wire);
  if (found == Factories().end()) {
    return platform::Error{std::string("this program runs no room server of its own (wire ") +
                           RoomWireName(options.wire) + "): connect to a remote one"};
  }
  return found->second(options);
}

}  // namespace harness
