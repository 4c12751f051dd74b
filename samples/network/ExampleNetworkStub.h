#pragma once
// The receiving half of an example connection. A stub declares named handler
// slots (the C# delegate fields; the shipped stubs declare none); binding a
// command's marked method fills the slot of the method's name and files the
// handler under its packet, one per packet number, in StubDictionary (results)
// or StubErrorDictionary (errors). A received packet is logged ("Login : ") and
// handed to its handler of the same arity; an error is printed and handed to
// the packet's error handler, else to the one of Error, else dropped.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "samples/network/ExamplePacket.h"

namespace Zindle::Demo {

class ExampleBaseNetworkStub {
 public:
  struct HandlerSlot {
    std::string name;
    ExamplePacketHandler handler;  // its shape says what the slot takes
  };

  std::map<ExamplePacket, ExamplePacketHandler> StubDictionary;
  std::map<ExamplePacket, ExamplePacketHandler> StubErrorDictionary;
  std::vector<HandlerSlot> slots;

  virtual ~ExampleBaseNetworkStub() = default;

  // A slot of the shape of `kind`, empty.
  template <class TDelegate>
  void DeclareSlot(std::string name) {
    slots.push_back({std::move(name), TDelegate()});
  }
  HandlerSlot* FindSlot(const std::string& name);

  virtual void ProcessReceived(ExamplePacket packet, const PacketResult& r1);
  virtual void ProcessReceived(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2);
  virtual void ProcessReceived(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2,
                               const PacketResult& r3);
  // The handler filed for the packet when it has that shape; null otherwise.
  template <class TDelegate>
  const TDelegate* GetDelegate(ExamplePacket packet) const {
    auto it = StubDictionary.find(packet);
    return it == StubDictionary.end() ? nullptr : std::get_if<TDelegate>(&it->second);
  }
  virtual void ProcessReceived(ExamplePacket packet, const PacketResultError& error);

  // "===================", the packet, "===================", then the error
  // and message and each detail, as one error-log entry.
  static void PrintPacket(ExamplePacket packet, const PacketResultError& error);
  static void PrintPacket(ExamplePacket packet, const PacketResult& result);
};

}  // namespace Zindle::Demo

// The stub bases the connections' stubs derive from, with the invocation hooks
// that InitStub leaves as they are.
namespace ENTRY_S2C {
class ExampleStub : public Zindle::Demo::ExampleBaseNetworkStub {
 public:
  std::function<void()> AfterRmiInvocation;
  std::function<void()> BeforeRmiInvocation;
};
}  // namespace ENTRY_S2C

namespace GAME_S2C {
class Stub : public Zindle::Demo::ExampleBaseNetworkStub {
 public:
  std::function<void()> AfterRmiInvocation;
  std::function<void()> BeforeRmiInvocation;
};
}  // namespace GAME_S2C

namespace Zindle::Demo {

class ExampleNetworkStubEntry : public ENTRY_S2C::ExampleStub {};

class ExampleNetworkStubGame : public GAME_S2C::Stub {
 public:
  std::string CurMethodName;
};

}  // namespace Zindle::Demo
