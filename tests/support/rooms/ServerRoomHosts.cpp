// The room hosts that run a room server in this process: worlds connect to it
// directly, or over loopback TCP through the counting wire.
#include <memory>

#include "platform/room/server/InProcessTransport.h"
#include "platform/room/server/RoomServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RoomHost.h"
#include "tests/support/rooms/LoopbackWire.h"

namespace harness {
namespace {

class InProcessRoomHost : public RoomHost {
 public:
  explicit InProcessRoomHost(const platform::room::RoomServerSettings& settings) : server_(settings) {}
  platform::room::RoomConnector Connector(platform::World&) override {
    return platform::room::InProcessTransport::Connector(server_);
  }
  uint16_t port() const override { return 0; }

 private:
  platform::room::RoomServer server_;
};

class LoopbackRoomHost : public RoomHost {
 public:
  explicit LoopbackRoomHost(const platform::room::RoomServerSettings& settings) : server_(settings), wire_(server_) {}
  platform::Result<void> Start() {
    auto port = wire_.Start();
    if (!port) return platform::Error{"the loopback room server did not start: " + port.message()};
    return platform::Ok();
  }
  platform::room::RoomConnector Connector(platform::World& world) override { return wire_.Connector(world); }
  uint16_t port() const override { return wire_.port(); }
  void Settle() override { wire_.Settle(); }

 private:
  platform::room::RoomServer server_;  // outlives the wire
  LoopbackWire wire_;
};

const bool kRegistered =
    RegisterRoomHost(RoomWire::InProcess,
                     [](const HarnessOptions& o) -> platform::Result<std::unique_ptr<RoomHost>> {
                       return std::unique_ptr<RoomHost>(std::make_unique<InProcessRoomHost>(o.roomServer));
                     }) &&
    RegisterRoomHost(RoomWire::LoopbackTcp, [](const HarnessOptions& o) -> platform::Result<std::unique_ptr<RoomHost>> {
      auto host = std::make_unique<LoopbackRoomHost>(o.roomServer);
      if (auto started = host->Start(); !started) return started.error();
      return std::unique_ptr<RoomHost>(std::move(host));
    });

}  // namespace
}  // namespace harness
