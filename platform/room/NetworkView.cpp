/*
 * Answers who controls a networked object, keeps its stream and callback lists, and carries remote
 * calls in both directions. Outgoing calls go through the room client, reached by a weak link that
 * may be gone; incoming ones are matched by name against each component's declared calls. The
 * lists hold references that turn null when a component dies, so readers skip such entries and
 * removals sweep them out.
 */
#include "platform/room/NetworkView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SharedStackFrame.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"

namespace platform::room {

// Null both when the link has expired and when it still exists but its client has been cleared, so
// callers test only the pointer.
RoomClient* NetworkView::client() const {
  auto link = link_.lock();
  return link ? link->client : nullptr;
}

bool NetworkView::IsMine() const {
  RoomClient* c = client();
  if (!c || !c->CurrentRoom()) return false;
  // Tested before the room-view flag: offline, every view is ours, whatever owner number it
  // carries.
  if (c->CurrentRoom()->isOffline()) return true;
  if (roomView_) return c->IsMasterClient();
  return ownerActorNr_ == c->LocalPlayer()->actorNumber();
}

PlayerPtr NetworkView::owner() const {
  RoomClient* c = client();
  if (!c || !c->CurrentRoom()) return nullptr;
  if (roomView_) return c->MasterClient();
  return c->CurrentRoom()->GetPlayer(ownerActorNr_);
}

// Ignores null and duplicates, since a component listed twice would be serialized twice in a pass.
// A repeated add keeps the first position in the call order.
void NetworkView::AddObserved(Component* component) {
  if (!component) return;
  for (auto& r : observed_)
    if (r == component) return;
  observed_.emplace_back(component);
}

void NetworkView::RemoveObserved(Component* component) {
  std::erase_if(observed_, [&](const Ref<Component>& r) { return !r || r == component; });
}

std::vector<Component*> NetworkView::observedComponents() const {
  std::vector<Component*> out;
  ObservedComponents(out);
  return out;
}

void NetworkView::ObservedComponents(std::vector<Component*>& out) const {
  out.clear();
  for (auto& r : observed_)
    if (Component* c = r.get()) out.push_back(c);
}

void NetworkView::CollectObservables() {
  // References to dead components do not count as set, so a list with only those is still filled
  // automatically.
  if (!observedComponents().empty() || !gameObject()) return;
  for (Component* c : gameObject()->GetComponents<Component>())
    if (dynamic_cast<INetworkObservable*>(c)) observed_.emplace_back(c);
}

void NetworkView::AddCallbackTarget(Component* target) {
  if (!target) return;
  // Done before the duplicate check below, so adding a known target again also restores it to the
  // stream if it had been removed there.
  if (dynamic_cast<INetworkObservable*>(target)) AddObserved(target);
  for (auto& r : callbackTargets_)
    if (r == target) return;
  callbackTargets_.emplace_back(target);
}

void NetworkView::RemoveCallbackTarget(Component* target) {
  // Leaves the stream too, even if the component was first added through AddObserved.
  if (dynamic_cast<INetworkObservable*>(target)) RemoveObserved(target);
  std::erase_if(callbackTargets_, [&](const Ref<Component>& r) { return !r || r == target; });
}

void NetworkView::NotifyPreDestroy() {
  // Walks a copy, because a handler may add or remove targets on this view and so invalidate
  // iterators into the member.
  auto targets = callbackTargets_;
  for (auto& r : targets) {
    Component* c = r.get();
    if (!c) continue;
    if (auto* cb = dynamic_cast<INetworkViewCallback*>(c)) {
      World* w = c->world();
      if (w)
        w->Guard("OnPreNetDestroy", c, [&] { cb->OnPreNetDestroy(this); });
      else
        cb->OnPreNetDestroy(this);
    }
  }
}

bool NetworkView::RefuseUndeclared(std::type_index owner) const {
  Debug::LogError("[Room] RPC refused: the method is not a remote call declared by " + TypeRegistry::ShortName(owner) +
                  " (ZCLASS RPCS)");
  // The constant result lets RPC log and return in one statement.
  return false;
}

bool NetworkView::RpcWithArgs(const std::string& method, std::vector<Value> args) {
  RoomClient* c = client();
  if (!c) {
    Debug::LogError("[Room] RPC '" + method + "' refused: the object is not networked");
    return false;
  }
  return c->SendRpc(*this, method, std::move(args));
}

bool NetworkView::InvokeRpc(const std::string& method, const std::vector<Value>& args, const NetworkMessageInfo& info) {
  GameObject* object = gameObject();
  if (!object) return false;
  // found means some component declares the method, taken that at least one handler ran with
  // fitting arguments. With two declaring components of which one fits, the result is true and the
  // other gets a warning.
  bool found = false, taken = false;
  // Handlers may add or destroy components: walk a snapshot, skipping the
  // dead. Snapshots share one stack (a handler's own calls arrive inside
  // it), so a call allocates nothing.
  static thread_local std::vector<Ref<Component>> snapshots;
  SharedStackFrame snapshot(snapshots);
  for (const auto& owned : object->components())
    if (owned && owned->IsAlive()) snapshot.Push(owned.get());
  const size_t count = snapshot.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = snapshot[i].get();
    if (!c) continue;
    const RemoteCallInfo* call = RemoteCalls::Find(typeid(*c), method);
    if (!call) continue;
    found = true;
    // ran stays false when the handler throws, which keeps an exception from being reported again
    // as an argument mismatch; fits stays false as well, so that call does not count as taken.
    bool ran = false, fits = false;  // a handler that throws has its error logged by Guard
    if (World* w = c->world()) {
      w->Guard(method.c_str(), c, [&] {
        fits = call->invoke(*c, args, info);
        ran = true;
      });
    }
    if (ran && !fits) {
      std::string sent;
      for (const Value& arg : args) sent += (sent.empty() ? "" : ", ") + std::string(ValueTypeName(arg.type()));
      Debug::LogWarning("[Room] arguments (" + sent + ") of '" + method + "' on view " + std::to_string(viewId_) +
                        " do not fit " + TypeRegistry::ShortName(call->owner) + "." + RemoteCalls::Signature(*call));
    }
    taken = taken || fits;
  }
  if (!found) Debug::LogWarning("[Room] no method '" + method + "' on view " + std::to_string(viewId_));
  return taken;
}

void NetworkView::OnDestroy() {
  // The client must drop its pointer to this view before the memory goes. Clearing the flag makes
  // a second call do nothing.
  if (registered_)
    if (RoomClient* c = client()) c->ForgetView(this);
  registered_ = false;
}

}  // namespace platform::room
