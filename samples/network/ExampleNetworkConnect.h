#pragma once
// The example connections, each a proxy, a stub and its commands. Creating one
// makes the proxy and the stub, clears the stub's handler slots (InitStub) and
// registers the commands of the connection's code module (RegisterCommand),
// entry commands for the entry connection, game commands for the game one. A
// command's marked methods are bound into the slots of their names; a second
// handler for one packet number is refused with an error line.
#include <memory>
#include <optional>
#include <vector>

#include "framework/events/EventMessage.h"
#include "samples/network/ExampleNetworkProxy.h"
#include "samples/network/ExampleNetworkStub.h"
#include "samples/network/ExamplePacketCommand.h"

namespace Zindle::Demo {

class ExampleBaseNetworkConnect {
 public:
  explicit ExampleBaseNetworkConnect(const ExamplePacketModule& module) : module_(module) {}
  virtual ~ExampleBaseNetworkConnect() = default;

  virtual ExampleBaseNetworkProxy* BaseProxy() = 0;
  virtual ExampleBaseNetworkStub* BaseStub() = 0;
  virtual void OnConnect() = 0;
  virtual void OnDisconnect() = 0;
  virtual void OnEvent(EventMessage& message) = 0;

  // Every handler slot emptied but the invocation hooks'.
  static void InitStub(ExampleBaseNetworkStub& stub);
  // One new command of every class of the module that is a TCommand, in module order.
  template <class TCommand>
  std::vector<std::unique_ptr<TCommand>> CollectCommand() const {
    std::vector<std::unique_ptr<TCommand>> list;
    for (const auto& make : module_.commands) {
      std::unique_ptr<ExamplePacketCommand> command = make();
      if (auto* typed = dynamic_cast<TCommand*>(command.get())) {
        command.release();
        list.emplace_back(typed);
      }
    }
    return list;
  }
  // Done (true) when the list exists; else collects it and binds each
  // command's handlers into `stub`; false when there is no command to register.
  template <class TCommand>
  bool RegisterCommand(std::optional<std::vector<std::unique_ptr<TCommand>>>& list, ExampleBaseNetworkStub& stub) {
    if (list) return true;
    list = CollectCommand<TCommand>();
    if (list->empty()) return false;
    for (const auto& command : *list) {
      if (!command->Fun().empty()) Bind(*command, command->Fun(), stub, false);
      if (!command->FunError().empty()) Bind(*command, command->FunError(), stub, true);
    }
    return true;
  }

 protected:
  static void Bind(ExamplePacketCommand& command, const std::string& name, ExampleBaseNetworkStub& stub, bool error);

 private:
  const ExamplePacketModule& module_;
};

}  // namespace Zindle::Demo

class ExampleNetworkConnectEntry : public Zindle::Demo::ExampleBaseNetworkConnect {
 public:
  explicit ExampleNetworkConnectEntry(
      const Zindle::Demo::ExamplePacketModule& module = Zindle::Demo::ExamplePacketModule::Shipped());

  std::unique_ptr<Zindle::Demo::ExampleNetworkProxyEntry> Proxy;
  std::unique_ptr<Zindle::Demo::ExampleNetworkStubEntry> Stub;
  std::optional<std::vector<std::unique_ptr<Zindle::Demo::ExamplePacketEntry>>> PacCommands;
  bool isNetworkComplete = false;

  Zindle::Demo::ExampleBaseNetworkProxy* BaseProxy() override { return Proxy.get(); }
  Zindle::Demo::ExampleBaseNetworkStub* BaseStub() override { return Stub.get(); }
  void OnConnect() override { isNetworkComplete = false; }
  void OnDisconnect() override {}
  void OnEvent(Zindle::EventMessage&) override {}
};

namespace Zindle::Demo {

class ExampleNetworkConnectGame : public ExampleBaseNetworkConnect {
 public:
  explicit ExampleNetworkConnectGame(const ExamplePacketModule& module = ExamplePacketModule::Shipped());

  std::unique_ptr<ExampleNetworkProxyGame> Proxy;
  std::unique_ptr<ExampleNetworkStubGame> Stub;
  std::optional<std::vector<std::unique_ptr<ExamplePacketGame>>> PacCommands;

  ExampleBaseNetworkProxy* BaseProxy() override { return Proxy.get(); }
  ExampleBaseNetworkStub* BaseStub() override { return Stub.get(); }
  void OnConnect() override {}
  void OnDisconnect() override {}
  void OnEvent(EventMessage&) override {}
};

}  // namespace Zindle::Demo
