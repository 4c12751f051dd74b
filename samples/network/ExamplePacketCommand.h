#pragma once
// Command classes of the example network layer. C++ has no reflection, so a
// command lists its instance methods itself, each with its name, its mark (if
// any) and a way to bind it to the command: ExamplePacketCommand takes the list
// at construction, and, as the attribute scan did, the last method marked as a
// result handler names Fun, the last marked as an error handler FunError. The
// shipped commands mark nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "samples/network/ExamplePacket.h"

namespace Zindle::Demo {

class ExamplePacketCommand;

// One instance method of a command class.
struct ExamplePacketMethod {
  std::string name;
  std::optional<BasePacketCommandAttribute> attribute;
  std::function<ExamplePacketHandler(ExamplePacketCommand&)> bind;

  // The method `m` of command class T under `name`.
  template <class T, class... R>
  static ExamplePacketMethod Of(std::string name, std::optional<BasePacketCommandAttribute> attribute,
                                void (T::*m)(const R&...)) {
    ExamplePacketMethod method{std::move(name), attribute, {}};
    method.bind = [m](ExamplePacketCommand& command) -> ExamplePacketHandler {
      T* self = static_cast<T*>(&command);
      if constexpr (sizeof...(R) == 1 && (std::is_same_v<R, PacketResultError> && ...)) {
        return RES_PacketError([self, m](const PacketResultError& e) { (self->*m)(e); });
      } else {
        static_assert((std::is_same_v<R, PacketResult> && ...) && sizeof...(R) >= 1 && sizeof...(R) <= 3,
                      "a handler takes one to three results or one error");
        if constexpr (sizeof...(R) == 1) {
          return RES_Packet1([self, m](const PacketResult& a) { (self->*m)(a); });
        } else if constexpr (sizeof...(R) == 2) {
          return RES_Packet2([self, m](const PacketResult& a, const PacketResult& b) { (self->*m)(a, b); });
        } else {
          return RES_Packet3(
              [self, m](const PacketResult& a, const PacketResult& b, const PacketResult& c) { (self->*m)(a, b, c); });
        }
      }
    };
    return method;
  }
};

class ExamplePacketCommand {
 public:
  virtual ~ExamplePacketCommand() = default;

  const std::string& Name() const { return name_; }
  const std::string& Fun() const { return fun_; }
  const std::string& FunError() const { return funError_; }
  // The method of that name; null when the command has none.
  const ExamplePacketMethod* FindMethod(const std::string& name) const;

 protected:
  ExamplePacketCommand(std::string className, std::vector<ExamplePacketMethod> methods);

 private:
  std::string name_;
  std::string fun_;
  std::string funError_;
  std::vector<ExamplePacketMethod> methods_;
};

class ExamplePacketEntry : public ExamplePacketCommand {
 protected:
  using ExamplePacketCommand::ExamplePacketCommand;
};

class ExamplePacketGame : public ExamplePacketCommand {
 protected:
  using ExamplePacketCommand::ExamplePacketCommand;
};

// The shipped commands, none with a marked method.
#define ZINDLE_EXAMPLE_COMMAND_(Name, Base) \
  class Name : public Base {                \
   public:                                  \
    Name() : Base(#Name, {}) {}             \
  };
ZINDLE_EXAMPLE_COMMAND_(Entry_Login, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_GetFiles, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_DownloadFiles, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_SetFilesToUpload, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_GetUserInventory, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_SetVirtualCurrency, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketEntry_Error, ExamplePacketEntry)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_Login, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_GetFiles, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_DownloadFiles, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_SetFilesToUpload, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_GetUserInventory, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_SetVirtualCurrency, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_Error, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_GetUserData, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_UpdateUserData, ExamplePacketGame)
ZINDLE_EXAMPLE_COMMAND_(PacketGame_PurchaseItem, ExamplePacketGame)
#undef ZINDLE_EXAMPLE_COMMAND_

// The command classes of one code module, in module order: what a connection
// collects its commands from.
struct ExamplePacketModule {
  std::vector<std::function<std::unique_ptr<ExamplePacketCommand>()>> commands;

  template <class T>
  ExamplePacketModule& Add() {
    commands.push_back([] { return std::unique_ptr<ExamplePacketCommand>(new T()); });
    return *this;
  }
  // The shipped command classes.
  static const ExamplePacketModule& Shipped();
};

}  // namespace Zindle::Demo
