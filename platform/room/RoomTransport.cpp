#include "platform/room/RoomTransport.h"

#include <cstring>

namespace platform::room {

void InboxBatch::AddFrame(const uint8_t* body, size_t size) {
  Entry& entry = entries.emplace_back();
  entry.offset = bytes.size();
  entry.size = size;
  bytes.insert(bytes.end(), body, body + size);
}

void TransportInbox::Push(TransportEvent event) {
  std::lock_guard hold(lock_);
  if (event.kind == TransportEvent::Kind::Frame) {
    pending_.AddFrame(event.body.data(), event.body.size());
    return;
  }
  pending_.entries.push_back({event.kind, 0, 0, std::move(event.reason), event.byServer});
}

void TransportInbox::PushFrame(const uint8_t* body, size_t size) {
  std::lock_guard hold(lock_);
  pending_.AddFrame(body, size);
}

void TransportInbox::Append(InboxBatch& batch) {
  {
    std::lock_guard hold(lock_);
    if (pending_.entries.empty()) {
      pending_.entries.swap(batch.entries);
      pending_.bytes.swap(batch.bytes);
    } else {
      const size_t base = pending_.bytes.size();
      for (auto& e : batch.entries) {
        pending_.entries.push_back(std::move(e));
        if (pending_.entries.back().kind == TransportEvent::Kind::Frame) pending_.entries.back().offset += base;
      }
      pending_.bytes.insert(pending_.bytes.end(), batch.bytes.begin(), batch.bytes.end());
    }
  }
  batch.Clear();
}

void TransportInbox::Drain(InboxBatch& into) {
  into.Clear();
  std::lock_guard hold(lock_);
  std::swap(into.entries, pending_.entries);
  std::swap(into.bytes, pending_.bytes);
}

std::deque<TransportEvent> TransportInbox::Drain() {
  InboxBatch batch;
  Drain(batch);
  std::deque<TransportEvent> out;
  for (auto& e : batch.entries) {
    Bytes body;
    if (e.kind == TransportEvent::Kind::Frame) body.assign(batch.Body(e), batch.Body(e) + e.size);
    out.push_back({e.kind, std::move(body), std::move(e.reason), e.byServer});
  }
  return out;
}

}  // namespace platform::room
