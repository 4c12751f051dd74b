/*
 * Holds the declared handler classes and builds commands from them.
 */
#include "gamedata/network/PacketCommand.h"

const PacketMethod* PacketCommandClass::FindMethod(const std::string& methodName) const {
  for (const PacketMethod& method : methods)
    if (method.name == methodName) return &method;
  return nullptr;
}

std::vector<PacketCommandClass>& PacketCommandRegistry::Mutable() {
  // Built on first use, so it is ready whenever another static object asks for it.
  static std::vector<PacketCommandClass> classes;
  return classes;
}

const std::vector<PacketCommandClass>& PacketCommandRegistry::Classes() { return Mutable(); }

std::unique_ptr<PacketCommand> PacketCommand::Make(const PacketCommandClass& declared) {
  std::unique_ptr<PacketCommand> command = declared.create();
  // Kept by address, so the declaration must stay in place while the command lives.
  command->class_ = &declared;
  command->name_ = declared.name;
  for (const PacketMethod& method : declared.methods) {
    // The empty test lets the first method of each kind win.
    if (method.marker.kind == PacketMarker::Command && command->fun_.empty()) command->fun_ = method.name;
    if (method.marker.kind == PacketMarker::CommandError && command->funError_.empty())
      command->funError_ = method.name;
  }
  return command;
}
