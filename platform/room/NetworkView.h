#pragma once
// The network view of a networked object: its view id, owner, "is mine" and
// room-owned flags and instantiation data; the components it observes for the
// stream; the remote calls it sends and runs on its object's components (declared
// per class, platform/room/RemoteCall.h); and the callback targets told before a
// network destroy. The room client creates and fills it when the object is
// network-instantiated (on every client); everything else reads it. A view
// belongs to the world of its object.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/room/Player.h"
#include "platform/room/RemoteCall.h"
#include "platform/room/Value.h"

namespace platform::room {

class NetworkView;
class RoomClient;

// What a receiver learns about a remote call, a stream value or a creation.
struct NetworkMessageInfo {
  PlayerPtr Sender;           // null when the sender is no longer known
  double SentServerTime = 0;  // network time at which the server relayed it
  NetworkView* view = nullptr;
};

// The values of one stream pass: the owner writes them, the others read them
// back in the same order.
class NetworkStream {
 public:
  explicit NetworkStream(bool writing, std::vector<Value> values = {})
      : writing_(writing), values_(std::move(values)) {}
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
  // The same into `out` (cleared first), for callers that reuse one list.
  void ObservedComponents(std::vector<Component*>& out) const;

  // Targets hear OnPreNetDestroy (when they are INetworkViewCallbacks) and
  // take part in the stream (when they are INetworkObservables).
  void AddCallbackTarget(Component* target);
  void RemoveCallbackTarget(Component* target);

  // Calls the declared remote call of `method` on this view on every member:
  // at once here, inside this call, and on the others when their worlds next
  // pump. The arguments are converted to the declared parameter types:
  //   view->RPC(&Unit::OnTransform, position, rotation);
  // False (and nothing runs) when `method` is not declared or the client is
  // not in a room.
  template <class C, class... P, class... A>
  bool RPC(void (C::*method)(P...), A&&... args) {
    static_assert(DeclaredClass<C>, "RPC: the method's class has no ZCLASS, so no remote calls");
    std::vector<Value> values = detail::EncodeCall<P...>(std::forward<A>(args)...);
    const RemoteCallInfo* call = RemoteCalls::FindMethod(method);
    if (call == nullptr) return RefuseUndeclared(typeid(C));
    return RpcWithArgs(call->name, std::move(values));
  }
  // The raw form: `method` by name with arguments as they are, unchecked here.
  bool RpcWithArgs(const std::string& method, std::vector<Value> args);

  // Runs `method` on every live component of the object whose class declares
  // it (the client calls it for every call that reaches this view); false when
  // none took the call: none declares it, or the arguments do not fit.
  bool InvokeRpc(const std::string& method, const std::vector<Value>& args, const NetworkMessageInfo& info);

  void OnDestroy() override;

 private:
  friend class RoomClient;
  bool RefuseUndeclared(std::type_index owner) const;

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
  std::weak_ptr<ClientLink> link_;
  bool registered_ = false;
};

}  // namespace platform::room
