#pragma once
// The network view of a networked object: its view id, owner, "is mine" and
// room-owned flags and instantiation data; the components it observes for the
// stream; the remote-call methods its components register by name; and the
// callback targets told before a network destroy. The room client creates
// and fills it when the object is network-instantiated (on every client);
// everything else reads it. A view belongs to the world of its object.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/room/Player.h"
#include "platform/room/Value.h"

namespace platform::room {

class NetworkView;
class RoomClient;

// What a receiver learns about a remote call, a stream value or a creation.
struct NetworkMessageInfo {
  PlayerPtr Sender;            // null when the sender is no longer known
  double SentServerTime = 0;   // network time at which the server relayed it
  NetworkView* view = nullptr;
};

// The values of one stream pass: the owner writes them, the others read them
// back in the same order.
class NetworkStream {
 public:
  explicit NetworkStream(bool writing, std::vector<Value> values = {}) : writing_(writing), values_(std::move(values)) {}
  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }
  void SendNext(Value value) { values_.push_back(std::move(value)); }
  // The next value, or null past the end.
  Value ReceiveNext() { return read_ < values_.size() ? values_[read_++] : Value(); }
  template <class T>
  std::optional<T> ReceiveNextAs() {
    return ValueAs<T>(ReceiveNext());
  }
  size_t Count() const { return values_.size(); }
  std::vector<Value>& values() { return values_; }

 private:
  bool writing_;
  std::vector<Value> values_;
  size_t read_ = 0;
};

// Implemented by components that take part in the stream.
class INetworkObservable {
 public:
  virtual ~INetworkObservable() = default;
  virtual void OnSerializeView(NetworkStream& stream, const NetworkMessageInfo& info) = 0;
};

// Implemented by components that want to know when their object was network
// instantiated (on every client, the creator's inside its Instantiate call).
class INetworkInstantiateCallback {
 public:
  virtual ~INetworkInstantiateCallback() = default;
  virtual void OnNetworkInstantiate(const NetworkMessageInfo& info) = 0;
};

// Callback targets of a view.
class INetworkViewCallback {
 public:
  virtual ~INetworkViewCallback() = default;
  // The object is about to be destroyed through the room service.
  virtual void OnPreNetDestroy(NetworkView* rootView) = 0;
};

class NetworkView : public Component {
 public:
  // A raw handler gets the arguments as sent; it answers false when they do
  // not fit (the call is then logged and dropped).
  using RpcHandler = std::function<bool(const std::vector<Value>& args, const NetworkMessageInfo& info)>;

  int viewID() const { return viewId_; }
  // The creator's actor number; 0 for a room-owned view.
  int ownerActorNr() const { return roomView_ ? 0 : ownerActorNr_; }
  // The player who controls the view: its owner, or the master client for a
  // room-owned view; null when that player is not (or no longer) in the room.
  PlayerPtr owner() const;
  bool IsRoomView() const { return roomView_; }
  // The owner's client, or for a room-owned view the current master client's.
  bool IsMine() const;
  const std::vector<Value>& instantiationData() const { return data_; }
  const std::string& prefabPath() const { return path_; }
  int group() const { return group_; }

  // Stream participants, in call order. When none is set at instantiation,
  // every component of the object that is an INetworkObservable is taken.
  void AddObserved(Component* component);
  void RemoveObserved(Component* component);
  std::vector<Component*> observedComponents() const;

  // Targets hear OnPreNetDestroy (when they are INetworkViewCallbacks) and
  // take part in the stream (when they are INetworkObservables).
  void AddCallbackTarget(Component* target);
  void RemoveCallbackTarget(Component* target);

  // Registers `handler` for calls named `method`; every live component's
  // handler under that name runs, in registration order.
  void RegisterRpcRaw(const std::string& method, Component* owner, RpcHandler handler);
  // Typed form: the call runs only when the arguments are exactly of types A...
  //   view->RegisterRpc<Vector3, Quaternion>("R5", this,
  //       [this](Vector3 p, Quaternion q, const NetworkMessageInfo& info) { ... });
  template <class... A, class F>
  void RegisterRpc(const std::string& method, Component* owner, F handler) {
    RegisterRpcRaw(method, owner,
                   [handler = std::move(handler)](const std::vector<Value>& args, const NetworkMessageInfo& info) {
                     return InvokeTyped<A...>(handler, args, info, std::index_sequence_for<A...>{});
                   });
  }
  void UnregisterRpcs(Component* owner);

  // Calls `method` on this view on every member: at once here, inside this
  // call, and on the others when their worlds next pump. False (and nothing
  // runs) when the client is not in a room.
  template <class... A>
  bool RPC(const std::string& method, A&&... args) {
    return RpcWithArgs(method, std::vector<Value>{Value(std::forward<A>(args))...});
  }
  bool RpcWithArgs(const std::string& method, std::vector<Value> args);

  // Runs the local handlers of `method` (the client calls it for every call
  // that reaches this view); false when no handler took the call.
  bool InvokeRpc(const std::string& method, const std::vector<Value>& args, const NetworkMessageInfo& info);

  void OnDestroy() override;

 private:
  friend class RoomClient;
  template <class... A, class F, size_t... I>
  static bool InvokeTyped(const F& handler, const std::vector<Value>& args, const NetworkMessageInfo& info,
                          std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) return false;
    std::tuple<std::optional<A>...> typed{ValueAs<A>(args[I])...};
    if (!(std::get<I>(typed).has_value() && ...)) return false;
    handler(std::move(*std::get<I>(typed))..., info);
    return true;
  }

  struct RpcEntry {
    std::string method;
    Ref<Component> owner;
    RpcHandler handler;
  };

  RoomClient* client() const;
  void NotifyPreDestroy();
  void CollectObservables();

  int viewId_ = 0;
  int ownerActorNr_ = 0;
  bool roomView_ = false;
  std::string path_;
  int group_ = 0;
  std::vector<Value> data_;
  std::vector<Ref<Component>> observed_;
  std::vector<Ref<Component>> callbackTargets_;
  std::vector<RpcEntry> rpcs_;
  std::weak_ptr<ClientLink> link_;
  bool registered_ = false;
};

}  // namespace platform::room
