/*
 * Dispatches received packets to the handlers filed in the stub's two dictionaries. Results are
 * logged, then looked up by packet and arity; errors are printed in full, then looked up by packet
 * with Error as the fallback. Logging comes before the lookup, so a packet without a handler still
 * leaves a trace.
 */
#include "samples/network/ExampleNetworkStub.h"

#include "platform/core/Log.h"

namespace Zindle::Demo {

namespace {

constexpr const char* kPacketRule = "===================";

void LogReceived(ExamplePacket packet) { platform::Debug::Log(platform::EnumName(packet) + " : "); }

std::string PacketHeader(ExamplePacket packet) {
  return std::string(kPacketRule) + "\n" + platform::EnumName(packet) + "\n" + kPacketRule;
}

}  // namespace

// The pointer leads into the slots vector, so a later DeclareSlot may invalidate it.
ExampleBaseNetworkStub::HandlerSlot* ExampleBaseNetworkStub::FindSlot(const std::string& name) {
  for (HandlerSlot& slot : slots) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResult& r1) {
  LogReceived(packet);
  // Two tests: the pointer is null when nothing is filed or the filed handler has another arity,
  // and an empty std::function would throw if called.
  if (const RES_Packet1* handler = GetDelegate<RES_Packet1>(packet); handler && *handler) (*handler)(r1);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2) {
  LogReceived(packet);
  if (const RES_Packet2* handler = GetDelegate<RES_Packet2>(packet); handler && *handler) (*handler)(r1, r2);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2,
                                             const PacketResult& r3) {
  LogReceived(packet);
  if (const RES_Packet3* handler = GetDelegate<RES_Packet3>(packet); handler && *handler) (*handler)(r1, r2, r3);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultError& error) {
  PrintPacket(packet, error);
  auto it = StubErrorDictionary.find(packet);
  // The fallback depends on a missing entry alone; a packet whose own entry is empty does not go
  // on to the handler of Error.
  if (it == StubErrorDictionary.end()) it = StubErrorDictionary.find(ExamplePacket::Error);
  if (it == StubErrorDictionary.end()) return;
  if (const auto* handler = std::get_if<RES_PacketError>(&it->second); handler && *handler) (*handler)(error);
}

void ExampleBaseNetworkStub::PrintPacket(ExamplePacket packet, const PacketResultError& error) {
  std::string entry = PacketHeader(packet);
  entry += "\n" + error.Error() + " : " + error.ErrorMessage();
  // The details are a std::map, so they print in key order, with the messages of a key on lines of
  // their own below it.
  for (const auto& [key, messages] : error.ErrorDetails()) {
    entry += "\n" + key + " : ";
    for (const std::string& message : messages) entry += "\n" + message;
  }
  platform::Debug::LogError(entry);
}

void ExampleBaseNetworkStub::PrintPacket(ExamplePacket packet, const PacketResult&) {
  platform::Debug::Log(PacketHeader(packet));
}

}  // namespace Zindle::Demo
