#pragma once
// BaseNetworkConnect: one backend connection, a proxy that sends and a stub
// that receives. Building one clears the stub's slots and registers the
// handler classes derived from a base T: each declared class deriving from
// T is made once, in declaration order, and its handler and error-handler
// methods are bound by name to the stub's slots and filed under their
// marker's number. Binding never fails loudly: a method without a slot of
// its name, without a marker, or whose parameter does not fit the slot is
// skipped, and so is a second handler for a number already filed (its slot
// keeps it). Handler objects live as long as the list that holds them.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gamedata/network/BaseNetworkStub.h"
#include "gamedata/network/PacketCommand.h"

namespace Zindle {
class EventMessage;
}

class BaseNetworkProxy;

class BaseNetworkConnect {
 public:
  virtual ~BaseNetworkConnect() = default;

  virtual BaseNetworkProxy* BaseProxy() = 0;
  virtual BaseNetworkStub* BaseStub() = 0;
  virtual void OnConnect() = 0;
  virtual void OnDisconnect() = 0;
  virtual void OnEvent(Zindle::EventMessage* message) = 0;

  void InitStub();

  // One fresh object of every declared class deriving from T.
  template <class T>
  static std::vector<std::unique_ptr<T>> CollectCommand();
  // Once: an already filled list changes nothing (true); an empty
  // collection is false.
  template <class T>
  static bool RegisterCommand(std::vector<std::unique_ptr<T>>& commands, BaseNetworkStub& stub);
  static void RegisterCommand(PacketCommand& command, const std::string& name, BaseNetworkStub& stub, bool isError);
};

template <class T>
std::vector<std::unique_ptr<T>> BaseNetworkConnect::CollectCommand() {
  static_assert(std::is_base_of_v<PacketCommand, T>);
  std::vector<std::unique_ptr<T>> list;
  for (const PacketCommandClass& declared : PacketCommandRegistry::Classes()) {
    std::unique_ptr<PacketCommand> command = PacketCommand::Make(declared);
    if (auto* typed = dynamic_cast<T*>(command.get())) {
      command.release();
      list.emplace_back(typed);
    }
  }
  return list;
}

template <class T>
bool BaseNetworkConnect::RegisterCommand(std::vector<std::unique_ptr<T>>& commands, BaseNetworkStub& stub) {
  if (!commands.empty()) return true;
  commands = CollectCommand<T>();
  if (commands.empty()) return false;
  for (auto& command : commands) {
    if (!command->Fun().empty()) RegisterCommand(*command, command->Fun(), stub, false);
    if (!command->FunError().empty()) RegisterCommand(*command, command->FunError(), stub, true);
  }
  return true;
}
