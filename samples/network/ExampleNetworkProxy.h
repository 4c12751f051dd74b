#pragma once
// The sending half of an example connection: the sample has no server, so a
// proxy hands what it sends straight to its connection's stub on the example
// network manager, results to ProcessReceived of the same arity, an error to
// the error path. Nothing happens while the manager has no such connection.
#include <string>
#include <vector>

#include "samples/network/ExamplePacket.h"

namespace Zindle::Demo {

class ExampleBaseNetworkStub;

class ExampleBaseNetworkProxy {
 public:
  virtual ~ExampleBaseNetworkProxy() = default;
  virtual void ProcessSend(ExamplePacket packet, const PacketResult& r1) = 0;
  virtual void ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2) = 0;
  virtual void ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2,
                           const PacketResult& r3) = 0;
  virtual void ProcessSend(ExamplePacket packet, const PacketResultError& error) = 0;
};

// Sends to whichever stub Target() gives.
class ExampleLoopbackProxy : public ExampleBaseNetworkProxy {
 public:
  void ProcessSend(ExamplePacket packet, const PacketResult& r1) override;
  void ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2) override;
  void ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2,
                   const PacketResult& r3) override;
  void ProcessSend(ExamplePacket packet, const PacketResultError& error) override;

 protected:
  virtual ExampleBaseNetworkStub* Target() const = 0;
};

}  // namespace Zindle::Demo

namespace ENTRY_C2S {
class ExampleProxy : public Zindle::Demo::ExampleLoopbackProxy {};
}  // namespace ENTRY_C2S

namespace GAME_C2S {
class ExampleProxy : public Zindle::Demo::ExampleLoopbackProxy {
 public:
  std::vector<std::string> stringList;
};
}  // namespace GAME_C2S

namespace Zindle::Demo {

class ExampleNetworkProxyEntry : public ENTRY_C2S::ExampleProxy {
 protected:
  ExampleBaseNetworkStub* Target() const override;
};

class ExampleNetworkProxyGame : public GAME_C2S::ExampleProxy {
 public:
  std::string CurMethodName;

 protected:
  ExampleBaseNetworkStub* Target() const override;
};

}  // namespace Zindle::Demo
