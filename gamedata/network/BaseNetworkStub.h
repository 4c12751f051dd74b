#pragma once
// BaseNetworkStub: the half of a backend connection that receives. Its
// handler slots are a table by exact name, in declaration order (the base's
// seven first, then a derived stub's), each of one kind: RES_Packet<T1> (a
// typed result of a direct call, of exactly that type), RES_PacketCloud<T>
// (the reply record of a server-side function) or RES_PacketError. Binding
// fills a slot with a handler object's method and files the handler under
// its packet number (errors apart); the first handler of a number stays.
// Dispatch:
// - a typed result is logged (the packet's name, " : ", indented JSON), goes
//   to its handler when one of exactly its type is bound, then to `success`;
// - a function result reaches nobody unless a handler is bound: no result
//   reads as a fresh reply with `ret` 1, otherwise the JSON is read into a
//   fresh reply (a value that is not one stops here); the handler runs when
//   it takes that reply, then `success`. Nothing is logged on this path;
// - an error is logged as a block, runs the packet's own error handler or
//   the general one (under Error), then the error callback; with neither,
//   nothing runs.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "gamedata/network/Packet.h"
#include "gamedata/network/PacketCommand.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/OwnerBound.h"

// The handler kinds: callables bound to one handler object.
template <class... T>
using RES_Packet = std::function<void(const T&...)>;
template <class T>
using RES_PacketCloud = std::function<void(const T&)>;
using RES_PacketError = std::function<void(const platform::BackendError&)>;

// What a caller hands over to hear of an outcome; none may be given.
template <class T>
using PacketSuccess = platform::OwnerBound<void(const T&)>;
using PacketFailure = platform::OwnerBound<void(const platform::BackendError&)>;

enum class HandlerKind { Packet, PacketCloud, PacketError };
const char* HandlerKindName(HandlerKind kind);

// A bound handler as the maps hold it: its kind, the result types it takes
// (one type, or a tuple of two or three) and the callable.
struct BoundHandler {
  HandlerKind kind = HandlerKind::Packet;
  std::type_index type = typeid(void);
  std::shared_ptr<const void> callable;  // the RES_Packet / RES_PacketCloud / RES_PacketError

  template <class F>
  const F* As(HandlerKind wanted, std::type_index wantedType) const {
    return kind == wanted && type == wantedType ? static_cast<const F*>(callable.get()) : nullptr;
  }
};

// One handler slot of a stub.
class HandlerSlot {
 public:
  HandlerSlot(std::string name, HandlerKind kind, std::type_index type)
      : name_(std::move(name)), kind_(kind), type_(type) {}
  virtual ~HandlerSlot() = default;

  const std::string& name() const { return name_; }
  HandlerKind kind() const { return kind_; }
  std::type_index resultType() const { return type_; }
  const std::shared_ptr<const BoundHandler>& handler() const { return handler_; }
  bool empty() const { return handler_ == nullptr; }
  void Clear() { handler_ = nullptr; }
  // Fills the slot with `method` called on `command`; false, and the slot
  // left as it was, when the method's parameters do not fit the slot.
  virtual bool Bind(PacketCommand& command, const PacketMethod& method) = 0;

 protected:
  std::shared_ptr<const BoundHandler> handler_;

 private:
  std::string name_;
  HandlerKind kind_;
  std::type_index type_;
};

namespace packetdetail {

template <class... R>
struct SlotTypes {
  static std::type_index Key() { return typeid(std::tuple<R...>); }
};
template <class R>
struct SlotTypes<R> {
  static std::type_index Key() { return typeid(R); }
};

template <class R>
void Raise(const void* object) {
  throw static_cast<const R*>(object);
}

}  // namespace packetdetail

// A slot taking results of types R...: a one-result slot takes a method
// whose parameter is R or a base of R; a slot of two or three results only
// a method of exactly those parameters.
template <HandlerKind K, class... R>
class TypedHandlerSlot final : public HandlerSlot {
 public:
  using Callable = std::function<void(const R&...)>;

  explicit TypedHandlerSlot(std::string name) : HandlerSlot(std::move(name), K, packetdetail::SlotTypes<R...>::Key()) {}

  bool Bind(PacketCommand& command, const PacketMethod& method) override {
    Callable callable;
    if constexpr (sizeof...(R) == 1) {
      using First = std::tuple_element_t<0, std::tuple<R...>>;
      if (method.arity != 1 || method.upcast == nullptr) return false;
      // Where the parameter sits inside a result: found once, on a probe.
      const First probe{};
      const void* seen = method.upcast(&packetdetail::Raise<First>, &probe);
      if (seen == nullptr) return false;
      const std::ptrdiff_t offset = static_cast<const char*>(seen) - reinterpret_cast<const char*>(&probe);
      callable = [invoke = method.invoke, target = &command, offset](const First& result) {
        const void* argument = reinterpret_cast<const char*>(&result) + offset;
        invoke(*target, &argument);
      };
    } else {
      if (method.signature != std::type_index(typeid(void(const R&...)))) return false;
      callable = [invoke = method.invoke, target = &command](const R&... results) {
        const void* arguments[] = {&results...};
        invoke(*target, arguments);
      };
    }
    auto bound = std::make_shared<BoundHandler>();
    bound->kind = K;
    bound->type = resultType();
    bound->callable = std::make_shared<const Callable>(std::move(callable));
    handler_ = std::move(bound);
    return true;
  }
};

class BaseNetworkStub {
 public:
  // The base stub's own slots, before any derived stub's.
  static constexpr std::size_t kBaseSlotCount = 7;

  BaseNetworkStub();
  virtual ~BaseNetworkStub() = default;
  BaseNetworkStub(const BaseNetworkStub&) = delete;
  BaseNetworkStub& operator=(const BaseNetworkStub&) = delete;

  std::map<Packet, std::shared_ptr<const BoundHandler>> StubDictionary;
  std::map<Packet, std::shared_ptr<const BoundHandler>> StubErrorDictionary;

  // Every slot, in declaration order.
  const std::vector<std::unique_ptr<HandlerSlot>>& Slots() const { return slots_; }
  HandlerSlot* FindSlot(const std::string& name) const;
  // Empties every slot (the maps are the binding's).
  void ClearSlots();

  // --- dispatch ----------------------------------------------------------------
  template <class T1>
  void ProcessReceived(Packet packet, const T1& result, const PacketSuccess<T1>& success);
  template <class T1, class T2>
  void ProcessReceived(Packet packet, const T1& result1, const T2& result2,
                       const platform::OwnerBound<void(const T1&, const T2&)>& success);
  template <class T1, class T2, class T3>
  void ProcessReceived(Packet packet, const T1& result1, const T2& result2, const T3& result3,
                       const platform::OwnerBound<void(const T1&, const T2&, const T3&)>& success);
  // A server-side function's result, read as the reply record T.
  template <class T>
  void ProcessReceived(Packet packet, const platform::ExecuteFunctionResult& result, const PacketSuccess<T>& success);
  void ProcessReceived(Packet packet, const platform::BackendError& error, const PacketFailure& errorCallback);

  // The handler under the packet, or none; the typed forms only one of
  // exactly those result types.
  const BoundHandler* GetDelegate(Packet packet) const;
  template <class T1>
  const RES_Packet<T1>* GetDelegate(Packet packet) const;
  template <class T1, class T2>
  const RES_Packet<T1, T2>* GetDelegate(Packet packet) const;
  template <class T1, class T2, class T3>
  const RES_Packet<T1, T2, T3>* GetDelegate(Packet packet) const;

  // The error block: three header lines, the code line, then the details.
  static std::string PrintPacket(Packet packet, const platform::BackendError& error);

 protected:
  template <HandlerKind K, class... R>
  void DeclareSlot(std::string name) {
    AddSlot(std::make_unique<TypedHandlerSlot<K, R...>>(std::move(name)));
  }

 private:
  void AddSlot(std::unique_ptr<HandlerSlot> slot);
  template <class... T>
  const RES_Packet<T...>* TypedDelegate(Packet packet) const;

  std::vector<std::unique_ptr<HandlerSlot>> slots_;
  std::map<std::string, HandlerSlot*, std::less<>> byName_;
};

// --- definitions -------------------------------------------------------------------

template <class... T>
const RES_Packet<T...>* BaseNetworkStub::TypedDelegate(Packet packet) const {
  const BoundHandler* bound = GetDelegate(packet);
  return bound ? bound->As<RES_Packet<T...>>(HandlerKind::Packet, packetdetail::SlotTypes<T...>::Key()) : nullptr;
}

template <class T1>
const RES_Packet<T1>* BaseNetworkStub::GetDelegate(Packet packet) const {
  return TypedDelegate<T1>(packet);
}
template <class T1, class T2>
const RES_Packet<T1, T2>* BaseNetworkStub::GetDelegate(Packet packet) const {
  return TypedDelegate<T1, T2>(packet);
}
template <class T1, class T2, class T3>
const RES_Packet<T1, T2, T3>* BaseNetworkStub::GetDelegate(Packet packet) const {
  return TypedDelegate<T1, T2, T3>(packet);
}

template <class T1>
void BaseNetworkStub::ProcessReceived(Packet packet, const T1& result, const PacketSuccess<T1>& success) {
  platform::Debug::Log(PacketName(packet) + " : " + platform::ToJson(result, true));
  if (const RES_Packet<T1>* handler = GetDelegate<T1>(packet)) (*handler)(result);
  if (success) success(result);
}

template <class T1, class T2>
void BaseNetworkStub::ProcessReceived(Packet packet, const T1& result1, const T2& result2,
                                      const platform::OwnerBound<void(const T1&, const T2&)>& success) {
  platform::Debug::Log(PacketName(packet) + " : " + platform::ToJson(result1, true) + "\n" +
                       platform::ToJson(result2, true));
  if (const RES_Packet<T1, T2>* handler = GetDelegate<T1, T2>(packet)) (*handler)(result1, result2);
  if (success) success(result1, result2);
}

template <class T1, class T2, class T3>
void BaseNetworkStub::ProcessReceived(Packet packet, const T1& result1, const T2& result2, const T3& result3,
                                      const platform::OwnerBound<void(const T1&, const T2&, const T3&)>& success) {
  platform::Debug::Log(PacketName(packet) + " : " + platform::ToJson(result1, true) + "\n" +
                       platform::ToJson(result2, true) + "\n" + platform::ToJson(result3, true));
  if (const RES_Packet<T1, T2, T3>* handler = GetDelegate<T1, T2, T3>(packet)) (*handler)(result1, result2, result3);
  if (success) success(result1, result2, result3);
}

template <class T>
void BaseNetworkStub::ProcessReceived(Packet packet, const platform::ExecuteFunctionResult& result,
                                      const PacketSuccess<T>& success) {
  static_assert(std::is_base_of_v<PacketParam::IRESPacket, T>, "a function's reply is an IRESPacket");
  const BoundHandler* bound = GetDelegate(packet);
  if (bound == nullptr) return;
  T reply{};
  if (!result.FunctionResult) {
    reply.SetResult(static_cast<int32_t>(PacketResult::Failure));
  } else if (!platform::FromJsonValue(*result.FunctionResult, reply)) {
    return;
  }
  const auto* handler = bound->As<RES_PacketCloud<T>>(HandlerKind::PacketCloud, typeid(T));
  if (handler == nullptr) return;
  (*handler)(reply);
  if (success) success(reply);
}
