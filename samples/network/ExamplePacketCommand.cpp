/*
 * Derives a command's handler names from its method list and builds the shared list of shipped
 * command classes. The names in fun_ and funError_ are what a connection later looks up through
 * FindMethod to bind the handlers.
 */
#include "samples/network/ExamplePacketCommand.h"

namespace Zindle::Demo {

ExamplePacketCommand::ExamplePacketCommand(std::string className, std::vector<ExamplePacketMethod> methods)
    : methods_(std::move(methods)) {
  // Later marks overwrite earlier ones: with A and B both marked as result handlers, in that
  // order, fun_ ends as B. Without a mark the names stay empty, and RegisterCommand binds nothing.
  for (const ExamplePacketMethod& method : methods_) {
    if (!method.attribute) continue;
    (method.attribute->isError ? funError_ : fun_) = method.name;
  }
  name_ = std::move(className);
}

const ExamplePacketMethod* ExamplePacketCommand::FindMethod(const std::string& name) const {
  for (const ExamplePacketMethod& method : methods_) {
    if (method.name == name) return &method;
  }
  return nullptr;
}

const ExamplePacketModule& ExamplePacketModule::Shipped() {
  // Built on the first call and kept until the program ends, as connections hold a reference to
  // the module rather than a copy.
  static const ExamplePacketModule shipped = [] {
    ExamplePacketModule module;
    module.Add<Entry_Login>()
        .Add<PacketEntry_GetFiles>()
        .Add<PacketEntry_DownloadFiles>()
        .Add<PacketEntry_SetFilesToUpload>()
        .Add<PacketEntry_GetUserInventory>()
        .Add<PacketEntry_SetVirtualCurrency>()
        .Add<PacketEntry_Error>()
        .Add<PacketGame_Login>()
        .Add<PacketGame_GetFiles>()
        .Add<PacketGame_DownloadFiles>()
        .Add<PacketGame_SetFilesToUpload>()
        .Add<PacketGame_GetUserInventory>()
        .Add<PacketGame_SetVirtualCurrency>()
        .Add<PacketGame_Error>()
        .Add<PacketGame_GetUserData>()
        .Add<PacketGame_UpdateUserData>()
        .Add<PacketGame_PurchaseItem>();
    return module;
  }();
  return shipped;
}

}  // namespace Zindle::Demo
