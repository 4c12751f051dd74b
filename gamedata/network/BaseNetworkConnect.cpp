/*
 * Files one handler method at a time into a stub, first by method name, then by packet number.
 */
#include "gamedata/network/BaseNetworkConnect.h"

void BaseNetworkConnect::InitStub() {
  if (BaseNetworkStub* stub = BaseStub()) stub->ClearSlots();
}

void BaseNetworkConnect::RegisterCommand(PacketCommand& command, const std::string& name, BaseNetworkStub& stub,
                                         bool isError) {
  const PacketCommandClass* declared = command.Class();
  const PacketMethod* method = declared ? declared->FindMethod(name) : nullptr;
  HandlerSlot* slot = stub.FindSlot(name);
  if (method == nullptr || slot == nullptr || method->marker.kind == PacketMarker::None) return;
  // Bind has to come before the filing, because it creates the handler that slot->handler()
  // returns below.
  if (!slot->Bind(command, *method)) return;
  // With separate maps, a packet's result and error handlers can share one number.
  auto& map = isError ? stub.StubErrorDictionary : stub.StubDictionary;
  map.try_emplace(static_cast<Packet>(method->marker.Number), slot->handler());
}
