#pragma once
// Handler classes and how they are found. A handler class derives from
// PacketCommand (the game's from PacketGame) and declares itself once, in
// its .cpp, with its methods and their markers:
//   ZPACKET_COMMAND(PacketGame_Login,
//                   PACKET_COMMAND(PacketGame_Login, RES_Login, Packet::Login),
//                   PACKET_COMMAND_ERROR(PacketGame_Login, RES_LoginError, Packet::Login));
// The declarations form a process-wide list in declaration order (within a
// file, top-down), filled at static initialisation and only read afterwards.
// A made command knows its class's name, its handler method (`Fun`) and its
// error-handler method (`FunError`), each the first one so marked, or empty.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "gamedata/network/Packet.h"

class PacketCommand;

// BasePacketCommandAttribute and its two kinds: the marker on a method.
enum class PacketMarker { None, Command, CommandError };
struct BasePacketCommandAttribute {
  PacketMarker kind = PacketMarker::None;
  int32_t Number = 0;
};

// One method of a handler class: its name, its marker, its parameter types
// and a call on a command object with arguments passed by address.
struct PacketMethod {
  std::string name;
  BasePacketCommandAttribute marker;
  std::type_index signature = typeid(void);  // void(const P&...)
  std::size_t arity = 0;
  std::function<void(PacketCommand& command, const void* const* arguments)> invoke;
  // One-parameter methods: `object` seen as the parameter's type when what
  // `raise` throws (a pointer to the slot's result type) converts to it; null
  // when it does not.
  const void* (*upcast)(void (*raise)(const void*), const void* object) = nullptr;

  template <class C, class... P>
  static PacketMethod Of(std::string name, PacketMarker kind, Packet number, void (C::*method)(const P&...));
};

struct PacketCommandClass {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<PacketCommand>()> create;
  std::vector<PacketMethod> methods;

  const PacketMethod* FindMethod(const std::string& methodName) const;
};

class PacketCommandRegistry {
 public:
  static const std::vector<PacketCommandClass>& Classes();
  // Always true; the value lets a declaration be a static initialiser.
  template <class C>
  static bool Add(std::string name, std::vector<PacketMethod> methods);

 private:
  static std::vector<PacketCommandClass>& Mutable();
};

class PacketCommand {
 public:
  virtual ~PacketCommand() = default;

  const std::string& Name() const { return name_; }
  const std::string& Fun() const { return fun_; }
  const std::string& FunError() const { return funError_; }
  // The declaration this command was made from; null for one made by hand.
  const PacketCommandClass* Class() const { return class_; }

  // A fresh command of a declared class, its names filled.
  static std::unique_ptr<PacketCommand> Make(const PacketCommandClass& declared);

 private:
  const PacketCommandClass* class_ = nullptr;
  std::string name_;
  std::string fun_;
  std::string funError_;
};

// --- definitions ---------------------------------------------------------------

namespace packetdetail {
template <class P>
const void* UpcastTo(void (*raise)(const void*), const void* object) {
  try {
    raise(object);
  } catch (const P* seen) {
    return seen;
  } catch (...) {}
  return nullptr;
}
}  // namespace packetdetail

template <class C, class... P>
PacketMethod PacketMethod::Of(std::string name, PacketMarker kind, Packet number, void (C::*method)(const P&...)) {
  PacketMethod m;
  m.name = std::move(name);
  m.marker = {kind, static_cast<int32_t>(number)};
  m.signature = typeid(void(const P&...));
  m.arity = sizeof...(P);
  m.invoke = [method](PacketCommand& command, const void* const* arguments) {
    auto& self = static_cast<C&>(command);
    (void)arguments;
    [&]<std::size_t... I>(std::index_sequence<I...>) { (self.*method)(*static_cast<const P*>(arguments[I])...); }
    (std::index_sequence_for<P...>{});
  };
  if constexpr (sizeof...(P) == 1) m.upcast = &packetdetail::UpcastTo<P...>;
  return m;
}

template <class C>
bool PacketCommandRegistry::Add(std::string name, std::vector<PacketMethod> methods) {
  static_assert(std::is_base_of_v<PacketCommand, C>, "a handler class derives from PacketCommand");
  Mutable().push_back(
      PacketCommandClass{std::move(name), typeid(C), [] { return std::make_unique<C>(); }, std::move(methods)});
  return true;
}

#define ZPACKET_COMMAND(Class, ...)                           \
  [[maybe_unused]] static const bool zpacketCommand_##Class = \
      ::PacketCommandRegistry::Add<Class>(#Class, std::vector<::PacketMethod>{__VA_ARGS__})
#define PACKET_COMMAND(Class, Method, Number) \
  ::PacketMethod::Of(#Method, ::PacketMarker::Command, Number, &Class::Method)
#define PACKET_COMMAND_ERROR(Class, Method, Number) \
  ::PacketMethod::Of(#Method, ::PacketMarker::CommandError, Number, &Class::Method)
// A method without a marker: never bound.
#define PACKET_METHOD(Class, Method) ::PacketMethod::Of(#Method, ::PacketMarker::None, ::Packet::Error, &Class::Method)
