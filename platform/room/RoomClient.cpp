// The room client's life in its world: the frame pump, the transport and network time.
#include "platform/room/RoomClient.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::room {

RoomClient& RoomClient::Of(World& world) {
  RoomClient& client = world.Slot<RoomClient>();
  if (!client.world_) client.Attach(world);
  return client;
}

RoomClient& RoomClient::Current() { return Of(World::Current()); }

RoomClient::RoomClient() {
  link_->client = this;
  local_ = std::make_shared<Player>();
  local_->isLocal_ = true;
  local_->link_ = link_;
}

RoomClient::~RoomClient() {
  link_->client = nullptr;
  if (transport_) transport_->Close();
}

void RoomClient::Attach(World& world) {
  world_ = &world;
  // Pump first, so that everything else in the frame sees what arrived.
  world.AddFrameHook(
      FramePhase::FrameStart, [this] { Service(); }, -1000);
  world.AddFrameHook(
      FramePhase::EndOfFrame,
      [this] {
        StreamPass();
        Flush();
      },
      1000);
}

std::string RoomClient::Prefix() const { return "[Room] "; }

// --- plumbing --------------------------------------------------------------

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

bool RoomClient::Send(const ClientMessage& message) {
  if (!transport_) return false;
  transport_->Send(EncodeClient(++seq_, message));
  lastSentSteady_ = SteadySeconds();
  return true;
}

void RoomClient::Flush() {
  if (transport_) transport_->Flush();
}

void RoomClient::Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }

void RoomClient::Service() {
  if (!world_) return;
  World::Scope scope(*world_);
  double now = world_->time().realtime;
  if (transport_ && lastServiceRealtime_ >= 0 &&
      now - lastServiceRealtime_ > std::max(0.0, keepAliveInBackground_) + disconnectTimeout_) {
    Debug::LogWarning(Prefix() + "connection timed out after " + std::to_string(now - lastServiceRealtime_) +
                      " s without service");
    Lost(DisconnectCause::ClientTimeout);
  }
  lastServiceRealtime_ = now;

  // What was deferred so far (a fresh list allocates, so only when any).
  auto runDeferred = [this] {
    if (deferred_.empty()) return;
    std::deque<std::function<void()>> work;
    work.swap(deferred_);
    for (auto& w : work) w();
  };
  runDeferred();

  if (transport_ && synced_ && keepAliveSeconds_ > 0 && SteadySeconds() - lastSentSteady_ >= keepAliveSeconds_)
    Send(KeepAliveMsg{});
  if (transport_) transport_->Flush();
  if (inbox_) {
    // The batch's buffers go back for reuse; a handler that pumps again
    // (it should not) would find none to clobber.
    InboxBatch batch;
    batch.entries.swap(received_.entries);
    batch.bytes.swap(received_.bytes);
    inbox_->Drain(batch);
    for (const InboxBatch::Entry& e : batch.entries) {
      HandleEvent(batch, e);
      if (!inbox_) break;  // the connection ended; the rest is stale
    }
    batch.entries.swap(received_.entries);
    batch.bytes.swap(received_.bytes);
  }
  // Reports queued while handling (state changes) go out in this same pump;
  // whatever those queue waits for the next one.
  runDeferred();
}

void RoomClient::HandleEvent(const InboxBatch& batch, const InboxBatch::Entry& event) {
  switch (event.kind) {
    case TransportEvent::Kind::Opened: return;
    case TransportEvent::Kind::Failed:
      Debug::LogWarning(Prefix() + "could not connect: " + event.reason);
      Lost(DisconnectCause::ExceptionOnConnect);
      return;
    case TransportEvent::Kind::Closed:
      Lost(event.byServer ? DisconnectCause::DisconnectByServerLogic : DisconnectCause::ServerTimeout);
      return;
    case TransportEvent::Kind::Frame: {
      const bool reuse = !inboundBusy_;
      const uint8_t* body = batch.Body(event);
      // The operation follows the version byte.
      const auto op = event.size >= 2 ? static_cast<ServerOp>(body[1]) : ServerOp::Welcome;
      const size_t slot = op == ServerOp::Serialize ? 0 : op == ServerOp::Rpc ? 1 : 2;
      std::optional<ServerMessage> own;
      ServerMessage& message = reuse ? inbound_[slot] : own.emplace();
      if (auto decoded = DecodeServer(body, event.size, message); !decoded) {
        Debug::LogError(Prefix() + "dropped a bad message from the server: " + decoded.message());
        return;
      }
      struct Busy {
        bool& flag;
        bool set;
        ~Busy() {
          if (set) flag = false;
        }
      } busy{inboundBusy_, reuse};
      inboundBusy_ = true;
      Handle(message);
      return;
    }
  }
}

// --- time ------------------------------------------------------------------

double RoomClient::Time() const {
  double local = world_ ? world_->time().realtime : 0;
  return synced_ ? syncServerTime_ + (local - syncLocalTime_) : local;
}

int32_t RoomClient::ServerTimestamp() const {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(Time() * 1000.0)));
}

}  // namespace platform::room
