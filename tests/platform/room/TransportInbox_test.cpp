#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/room/RoomTransport.h"

using namespace platform::room;

namespace {

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// "frame:<body>" for frames, the kind's name and reason for the rest.
std::vector<std::string> Lines(const InboxBatch& batch) {
  std::vector<std::string> out;
  for (const auto& e : batch.entries) {
    if (e.kind == TransportEvent::Kind::Frame)
      out.push_back("frame:" + std::string(batch.Body(e), batch.Body(e) + e.size));
    else
      out.push_back((e.kind == TransportEvent::Kind::Closed ? "closed:" : "other:") + e.reason);
  }
  return out;
}

}  // namespace

TEST(TransportInbox, KeepsArrivalOrderAcrossPushesBatchesAndDrains) {
  TransportInbox inbox;
  inbox.Push({TransportEvent::Kind::Opened, {}, {}, false});
  inbox.PushFrame(reinterpret_cast<const uint8_t*>("one"), 3);
  InboxBatch read;  // a transport's read of two frames
  read.AddFrame(reinterpret_cast<const uint8_t*>("two"), 3);
  read.AddFrame(reinterpret_cast<const uint8_t*>(""), 0);
  inbox.Append(read);
  EXPECT_TRUE(read.entries.empty());
  inbox.Push({TransportEvent::Kind::Frame, Text("three"), {}, false});
  inbox.Push({TransportEvent::Kind::Closed, {}, "bye", true});

  InboxBatch batch;
  inbox.Drain(batch);
  EXPECT_EQ(Lines(batch),
            (std::vector<std::string>{"other:", "frame:one", "frame:two", "frame:", "frame:three", "closed:bye"}));
  EXPECT_TRUE(batch.entries.back().byServer);

  // A batch appended to an empty inbox, then one after it: still in order,
  // with the drained batch's old frames gone.
  read.AddFrame(reinterpret_cast<const uint8_t*>("four"), 4);
  inbox.Append(read);
  read.AddFrame(reinterpret_cast<const uint8_t*>("five"), 4);
  inbox.Append(read);
  inbox.Drain(batch);
  EXPECT_EQ(Lines(batch), (std::vector<std::string>{"frame:four", "frame:five"}));

  inbox.PushFrame(reinterpret_cast<const uint8_t*>("six"), 3);
  auto events = inbox.Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].body, Text("six"));
  inbox.Drain(batch);
  EXPECT_TRUE(batch.entries.empty());
}
