/*
 * Carries the example network's loopback traffic and sets up the connections behind it. A send
 * looks up its connection on the manager and calls ProcessReceived on that connection's stub, so
 * the handler runs before ProcessSend returns. Handlers reach the stub in a connection's
 * constructor: InitStub empties the slots, then RegisterCommand creates the module's commands and
 * passes their marked methods to Bind. The manager owns both connections and points to the current
 * one, which receives its events; sends go to the entry or game connection whether or not it is
 * current.
 */
#include "samples/network/ExampleNetworkConnect.h"

#include "platform/core/Log.h"
#include "samples/network/ExampleNetworkManager.h"

namespace Zindle::Demo {

namespace {

// Compares which variant alternative is held, not the functions inside, so an empty RES_Packet1
// (index 1) matches a filled one but not a RES_Packet2 (index 2).
bool SameShape(const ExamplePacketHandler& a, const ExamplePacketHandler& b) { return a.index() == b.index(); }

ExampleBaseNetworkStub* StubOf(ExampleBaseNetworkConnect* connect) { return connect ? connect->BaseStub() : nullptr; }

}  // namespace

void ExampleLoopbackProxy::ProcessSend(ExamplePacket packet, const PacketResult& r1) {
  if (ExampleBaseNetworkStub* stub = Target()) stub->ProcessReceived(packet, r1);
}
void ExampleLoopbackProxy::ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2) {
  if (ExampleBaseNetworkStub* stub = Target()) stub->ProcessReceived(packet, r1, r2);
}
void ExampleLoopbackProxy::ProcessSend(ExamplePacket packet, const PacketResult& r1, const PacketResult& r2,
                                       const PacketResult& r3) {
  if (ExampleBaseNetworkStub* stub = Target()) stub->ProcessReceived(packet, r1, r2, r3);
}
void ExampleLoopbackProxy::ProcessSend(ExamplePacket packet, const PacketResultError& error) {
  if (ExampleBaseNetworkStub* stub = Target()) stub->ProcessReceived(packet, error);
}

ExampleBaseNetworkStub* ExampleNetworkProxyEntry::Target() const {
  // Looked up anew on each send, so the proxy keeps no pointer to a stub that a later Initialize
  // would replace.
  return ExampleNetworkManager::IsValid() ? StubOf(ExampleNetworkManager::Instance()->Entry.get()) : nullptr;
}
ExampleBaseNetworkStub* ExampleNetworkProxyGame::Target() const {
  return ExampleNetworkManager::IsValid() ? StubOf(ExampleNetworkManager::Instance()->Game.get()) : nullptr;
}

// The shape has to survive the clearing because Bind compares it with the new handler's; a slot
// reset to std::monostate would refuse all four handler shapes.
void ExampleBaseNetworkConnect::InitStub(ExampleBaseNetworkStub& stub) {
  for (auto& slot : stub.slots) {
    if (slot.name == "AfterRmiInvocation" || slot.name == "BeforeRmiInvocation") continue;
    // Emptied, keeping the shape the slot takes.
    std::visit([](auto& handler) { handler = std::decay_t<decltype(handler)>(); }, slot.handler);
  }
}

// All checks come before the two writes, so a refused method leaves both the slot and the
// dictionary as they were.
void ExampleBaseNetworkConnect::Bind(ExamplePacketCommand& command, const std::string& name,
                                     ExampleBaseNetworkStub& stub, bool error) {
  const ExamplePacketMethod* method = command.FindMethod(name);
  if (method == nullptr || !method->attribute) return;
  ExampleBaseNetworkStub::HandlerSlot* slot = stub.FindSlot(name);
  if (slot == nullptr) return;
  // The handler captures a raw pointer to the command, so the command must live as long as the
  // handler can be called; the connection's PacCommands keeps it alive.
  ExamplePacketHandler handler = method->bind(command);
  if (!SameShape(handler, slot->handler)) {
    platform::Debug::LogError("[ExampleNetwork] " + command.Name() + "." + name +
                              " does not fit the stub's slot of that name");
    return;
  }
  auto& dictionary = error ? stub.StubErrorDictionary : stub.StubDictionary;
  const ExamplePacket number = method->attribute->Number;
  // Results and errors are filed apart: Login may have one handler in each dictionary, but not two
  // in the same one.
  if (dictionary.contains(number)) {
    platform::Debug::LogError("[ExampleNetwork] " + command.Name() + "." + name + " is refused: " +
                              platform::EnumName(number) + " has its " + (error ? "error " : "") + "handler already");
    return;
  }
  // The slot takes its copy first, since the next line moves the handler away.
  slot->handler = handler;
  dictionary.emplace(number, std::move(handler));
}

}  // namespace Zindle::Demo

ExampleNetworkConnectEntry::ExampleNetworkConnectEntry(const Zindle::Demo::ExamplePacketModule& module)
    : ExampleBaseNetworkConnect(module),
      Proxy(std::make_unique<Zindle::Demo::ExampleNetworkProxyEntry>()),
      Stub(std::make_unique<Zindle::Demo::ExampleNetworkStubEntry>()) {
  // Must come before RegisterCommand; the other way round it would empty the slots just bound.
  InitStub(*Stub);
  RegisterCommand(PacCommands, *Stub);
}

namespace Zindle::Demo {

ExampleNetworkConnectGame::ExampleNetworkConnectGame(const ExamplePacketModule& module)
    : ExampleBaseNetworkConnect(module),
      Proxy(std::make_unique<ExampleNetworkProxyGame>()),
      Stub(std::make_unique<ExampleNetworkStubGame>()) {
  InitStub(*Stub);
  RegisterCommand(PacCommands, *Stub);
}

void ExampleNetworkManager::Initialize() {
  // Disconnects the current connection while it still exists; the assignments below destroy the
  // old connections, and current_ would be left dangling.
  SetCurrent(nullptr);
  Entry = std::make_unique<ExampleNetworkConnectEntry>();
  Game = std::make_unique<ExampleNetworkConnectGame>();
}

// OnDisconnect runs while current_ is still the old connection, OnConnect once it is the new one.
// Null is accepted and leaves no connection current.
void ExampleNetworkManager::SetCurrent(ExampleBaseNetworkConnect* connect) {
  if (current_ != nullptr) current_->OnDisconnect();
  current_ = connect;
  if (current_ != nullptr) current_->OnConnect();
}

void ExampleNetworkManager::ConnectEntry() {
  // The cast also gives null when nothing is current, so the first call connects; repeating it
  // while an entry connection is current does not reconnect.
  if (dynamic_cast<ExampleNetworkConnectEntry*>(current_) == nullptr) SetCurrent(Entry.get());
}

void ExampleNetworkManager::ConnectGame() {
  if (dynamic_cast<ExampleNetworkConnectGame*>(current_) == nullptr) SetCurrent(Game.get());
}

void ExampleNetworkManager::OnEvent(EventMessage& message) {
  if (current_ != nullptr) current_->OnEvent(message);
}

}  // namespace Zindle::Demo
