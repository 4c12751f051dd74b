// RoomClient: state changes, state listeners and callback targets.
#include "platform/room/RoomClient.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform::room {

void RoomClient::SetState(ClientState state) {
  ClientState previous = state_;
  if (previous == state) return;
  state_ = state;
  // Listeners hear of it in the pump, like every other report.
  Defer([this, previous, state] {
    auto listeners = stateListeners_;
    for (auto& [id, listener] : listeners) {
      if (!stateListeners_.count(id) || !listener) continue;
      world_->Guard("StateChanged", listener.owner().object(), [&] { listener(previous, state); });
    }
    ForgetDeadListeners();
  });
}

uint64_t RoomClient::AddStateChangedListener(StateListener listener) {
  ForgetDeadListeners();
  stateListeners_.emplace(++lastListenerId_, std::move(listener));
  return lastListenerId_;
}

void RoomClient::RemoveStateChangedListener(uint64_t id) { stateListeners_.erase(id); }

// A dead target's address may come back as a new target's: it must not be
// taken for that one, so dead entries go before any lookup by address.
void RoomClient::ForgetDeadListeners() {
  std::erase_if(targets_, [](const Target& t) { return !t.owner.alive(); });
  std::erase_if(stateListeners_, [](const auto& entry) { return !entry.second.owner().alive(); });
}

void RoomClient::AddCallbackTarget(RoomCallbacks* target, Owner owner) {
  if (!target) return;
  ForgetDeadListeners();
  for (auto& t : targets_)
    if (t.callbacks == target) return;
  if (!owner.owned()) owner = Owner(dynamic_cast<const Object*>(target));
  if (!owner.alive()) return;
  targets_.push_back(Target{target, std::move(owner)});
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks* target) {
  ForgetDeadListeners();
  std::erase_if(targets_, [&](const Target& t) { return t.callbacks == target; });
}

void RoomClient::Emit(const char* hook, const std::function<void(RoomCallbacks&)>& call) {
  auto targets = targets_;
  for (auto& t : targets) {
    if (!t.owner.alive()) continue;
    // Removed meanwhile (or removed and added again: then it is called once, here).
    bool still =
        std::any_of(targets_.begin(), targets_.end(), [&](const Target& x) { return x.callbacks == t.callbacks; });
    if (!still) continue;
    world_->Guard(hook, t.owner.object(), [&] { call(*t.callbacks); });
  }
}

}  // namespace platform::room
