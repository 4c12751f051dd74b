/*
 * Declares the base handler slots, finds them by name and delivers errors. Names matter only while
 * handlers are being bound; an arriving answer is matched by packet number in the two maps. The
 * maps share ownership of the handlers, so ClearSlots does not remove one already filed there.
 */
#include "gamedata/network/BaseNetworkStub.h"

#include <utility>

const char* HandlerKindName(HandlerKind kind) {
  switch (kind) {
    case HandlerKind::Packet: return "RES_Packet";
    case HandlerKind::PacketCloud: return "RES_PacketCloud";
    case HandlerKind::PacketError: return "RES_PacketError";
  }
  return "?";
}

BaseNetworkStub::BaseNetworkStub() {
  using PacketParam::RESServerState;
  using platform::BackendError;
  // The number of declarations here has to agree with kBaseSlotCount. They come first in Slots()
  // because a base constructor runs before the derived one.
  DeclareSlot<HandlerKind::PacketCloud, RESServerState>("RES_ServerState");
  DeclareSlot<HandlerKind::PacketError, BackendError>("RES_ServerStateError");
  DeclareSlot<HandlerKind::Packet, platform::LoginResult>("RES_Login");
  DeclareSlot<HandlerKind::PacketError, BackendError>("RES_LoginError");
  DeclareSlot<HandlerKind::Packet, platform::UpdateUserTitleDisplayNameResult>("RES_UpdateUserTitleDisplayName");
  DeclareSlot<HandlerKind::PacketError, BackendError>("RES_UpdateUserTitleDisplayNameError");
  DeclareSlot<HandlerKind::PacketError, BackendError>("RES_Error");
}

void BaseNetworkStub::AddSlot(std::unique_ptr<HandlerSlot> slot) {
  // A name is declared once; a repeat would shadow nothing and is dropped.
  if (byName_.contains(slot->name())) return;
  // The raw pointer is taken before the move and stays valid as slots_ grows, since the vector
  // relocates the owning pointers and not the slots.
  byName_.emplace(slot->name(), slot.get());
  slots_.push_back(std::move(slot));
}

HandlerSlot* BaseNetworkStub::FindSlot(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void BaseNetworkStub::ClearSlots() {
  for (auto& slot : slots_) slot->Clear();
}

const BoundHandler* BaseNetworkStub::GetDelegate(Packet packet) const {
  auto it = StubDictionary.find(packet);
  return it == StubDictionary.end() ? nullptr : it->second.get();
}

void BaseNetworkStub::ProcessReceived(Packet packet, const platform::BackendError& error,
                                      const PacketFailure& errorCallback) {
  platform::Debug::LogError(PrintPacket(packet, error));
  auto it = StubErrorDictionary.find(packet);
  // For example, a LoginPlatform error with no entry of its own goes to the handler filed under
  // Packet::Error.
  if (it == StubErrorDictionary.end()) it = StubErrorDictionary.find(Packet::Error);
  if (it == StubErrorDictionary.end()) return;
  // As gives null for a handler of another kind; that handler is skipped, but the callback below
  // still runs.
  if (const auto* handler = it->second->As<RES_PacketError>(HandlerKind::PacketError, typeid(platform::BackendError)))
    (*handler)(error);
  if (errorCallback) errorCallback(error);
}

std::string BaseNetworkStub::PrintPacket(Packet packet, const platform::BackendError& error) {
  const std::string rule = "===================";
  const std::string codeName = error.ErrorName.empty() ? platform::EnumName(error.Error) : error.ErrorName;
  std::string text = rule + "\n" + PacketName(packet) + "\n" + rule + "\n" + codeName + " : " + error.ErrorMessage;
  for (const auto& [name, texts] : error.ErrorDetails) {
    text += "\n" + name + " : ";
    // A detail "Name" with the texts "a" and "b" prints "Name : a" and then "b" on a line of its
    // own.
    for (std::size_t i = 0; i < texts.size(); ++i) text += (i == 0 ? "" : "\n") + texts[i];
  }
  return text;
}
