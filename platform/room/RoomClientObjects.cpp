// RoomClient: networked objects, remote calls and observed streams.
#include "platform/room/RoomClient.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::room {
namespace {

constexpr int kViewsPerActor = 1000;

}  // namespace

int RoomClient::NextViewId(bool roomOwned) {
  int base = roomOwned ? 0 : local_->actorNumber_ * kViewsPerActor;
  int& next = roomOwned ? nextRoomViewSlot_ : nextViewSlot_;
  for (int i = 0; i < kViewsPerActor - 1; ++i) {
    int slot = (next - 1 + i) % (kViewsPerActor - 1) + 1;
    int id = base + slot;
    auto it = views_.find(id);
    if (it == views_.end() || !it->second) {
      next = slot + 1;
      return id;
    }
  }
  return 0;
}

GameObject* RoomClient::Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                                    uint8_t group, std::vector<Value> data) {
  if (!InRoom()) {
    Debug::LogError(Prefix() + "Instantiate of '" + path + "' refused: not in a room");
    return nullptr;
  }
  int id = NextViewId(false);
  if (id == 0) {
    Debug::LogError(Prefix() + "Instantiate of '" + path + "' refused: no free view id");
    return nullptr;
  }
  return CreateNetworked(InstantiateMsg{id, path, position, rotation, group, std::move(data), false},
                         local_->actorNumber_, Time(), true);
}

GameObject* RoomClient::InstantiateRoomObject(const std::string& path, const Vector3& position,
                                              const Quaternion& rotation, uint8_t group, std::vector<Value> data) {
  if (!InRoom() || !IsMasterClient()) {
    Debug::LogError(Prefix() + "InstantiateRoomObject of '" + path + "' refused: only the master client in a room");
    return nullptr;
  }
  int id = NextViewId(true);
  if (id == 0) {
    Debug::LogError(Prefix() + "InstantiateRoomObject of '" + path + "' refused: no free view id");
    return nullptr;
  }
  return CreateNetworked(InstantiateMsg{id, path, position, rotation, group, std::move(data), true},
                         local_->actorNumber_, Time(), true);
}

GameObject* RoomClient::CreateNetworked(const InstantiateMsg& m, int creator, double serverTime, bool local) {
  if (!instantiate_) {
    Debug::LogError(Prefix() + "no instantiate function set: '" + m.path + "' not created");
    return nullptr;
  }
  if (auto it = views_.find(m.viewId); it != views_.end() && it->second) {
    Debug::LogWarning(Prefix() + "view " + std::to_string(m.viewId) + " exists already: '" + m.path + "' not created");
    return nullptr;
  }
  GameObject* object = nullptr;
  world_->Guard("Instantiate", nullptr, [&] { object = instantiate_(m.path, m.position, m.rotation); });
  if (IsNull(object)) {
    Debug::LogError(Prefix() + "could not create '" + m.path + "' for view " + std::to_string(m.viewId));
    return nullptr;
  }
  NetworkView* view = object->GetComponent<NetworkView>();
  if (!view) view = object->AddComponent<NetworkView>();
  view->viewId_ = m.viewId;
  view->ownerActorNr_ = m.roomOwned ? 0 : creator;
  view->roomView_ = m.roomOwned;
  view->path_ = m.path;
  view->group_ = m.group;
  view->data_ = m.data;
  view->link_ = link_;
  view->registered_ = true;
  view->CollectObservables();
  views_[m.viewId] = Ref<NetworkView>(view);
  // Sent before the creation callbacks, which may already call methods on it.
  if (local && !room_->offline_) Send(m);
  NetworkMessageInfo info = InfoFrom(creator, serverTime, view);
  for (Component* c : object->GetComponents<Component>())
    if (auto* cb = dynamic_cast<INetworkInstantiateCallback*>(c))
      world_->Guard("OnNetworkInstantiate", c, [&] { cb->OnNetworkInstantiate(info); });
  return object;
}

bool RoomClient::Destroy(NetworkView* view) {
  if (IsNull(view) || !view->registered_ || GetView(view->viewId_) != view) return false;
  if (!view->IsMine()) {
    Debug::LogError(Prefix() + "Destroy of view " + std::to_string(view->viewId_) + " refused: not mine");
    return false;
  }
  view->NotifyPreDestroy();
  views_.erase(view->viewId_);
  view->registered_ = false;
  if (room_ && !room_->offline_) Send(DestroyMsg{view->viewId_});
  world_->Destroy(view->gameObject());
  return true;
}

bool RoomClient::Destroy(GameObject* object) {
  if (IsNull(object)) return false;
  return Destroy(object->GetComponent<NetworkView>());
}

NetworkView* RoomClient::GetView(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.get();
}

void RoomClient::ForgetView(NetworkView* view) {
  auto it = views_.find(view->viewId_);
  if (it != views_.end() && (!it->second || it->second == view)) views_.erase(it);
}

bool RoomClient::SendRpc(NetworkView& view, const std::string& method, std::vector<Value> args) {
  if (!InRoom()) {
    Debug::LogError(Prefix() + "RPC '" + method + "' refused: not in a room");
    return false;
  }
  if (GetView(view.viewId_) != &view) {
    Debug::LogError(Prefix() + "RPC '" + method + "' refused: view " + std::to_string(view.viewId_) +
                    " is not networked here");
    return false;
  }
  // Sent first, so that calls a handler makes follow this one everywhere.
  if (!room_->offline_) Send(RpcMsg{view.viewId_, method, args});
  view.InvokeRpc(method, args, InfoFrom(local_->actorNumber_, Time(), &view));
  return true;
}

void RoomClient::StreamPass() {
  if (!world_ || !room_ || room_->offline_ || !InRoom()) return;
  double now = world_->time().unscaledTime;
  if (now - lastStreamTime_ < 1.0 / serializationRate_ - 1e-9) return;
  lastStreamTime_ = now;
  World::Scope scope(*world_);
  // Entries (and their value lists) are reused in order; only views that
  // wrote something this pass count.
  std::vector<StreamEntry>& entries = std::get<SerializeMsg>(streamMessage_).entries;
  size_t used = 0;
  for (auto& [id, ref] : views_) {
    NetworkView* view = ref.get();
    if (!view || !view->IsMine()) continue;
    view->ObservedComponents(observedOut_);
    if (observedOut_.empty()) continue;
    if (used == entries.size()) entries.emplace_back();
    StreamEntry& entry = entries[used];
    entry.viewId = id;
    entry.values.clear();
    NetworkStream stream(true, std::move(entry.values));
    NetworkMessageInfo info = InfoFrom(local_->actorNumber_, Time(), view);
    for (Component* c : observedOut_)
      if (auto* o = dynamic_cast<INetworkObservable*>(c))
        world_->Guard("OnSerializeView", c, [&] { o->OnSerializeView(stream, info); });
    entry.values = std::move(stream.values());
    if (!entry.values.empty()) ++used;
  }
  entries.resize(used);
  if (used > 0) Send(streamMessage_);
}

NetworkMessageInfo RoomClient::InfoFrom(int actor, double serverTime, NetworkView* view) const {
  NetworkMessageInfo info;
  info.Sender = actor == local_->actorNumber_ ? local_ : (room_ ? room_->GetPlayer(actor) : nullptr);
  info.SentServerTime = serverTime;
  info.view = view;
  return info;
}

}  // namespace platform::room
