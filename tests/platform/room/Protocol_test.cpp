/*
 * Encodes sample messages into frames, decodes them again and damages them in many ways, checking
 * that good bytes survive exactly and bad ones are refused. Two corpora of client and server
 * messages feed most tests, and comparisons are made on encoded bytes, so the messages themselves
 * need no equality operator. A frame is a four-byte length followed by a body; the decoders and
 * the relay scan take the body, and FrameAssembler cuts bodies out of a byte stream. The relay
 * test uses the full decoder as the reference for the faster scan. Some tests edit bytes at fixed
 * offsets, so a change to the body layout has to be carried over to them.
 */
#include "platform/room/Protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "platform/room/Value.h"

namespace {

using namespace platform;
using namespace platform::room;

// Filled and empty lists, a null value, negative numbers and nested options are mixed here so that
// different encodings get exercised. Other tests walk this list as well, so a message added here
// is also truncated, mutated, scanned and cut from a stream.
std::vector<ClientMessage> ClientCorpus() {
  RoomOptions options;
  options.maxPlayers = 8;
  options.customRoomProperties = {{"C0", Value("Team")}, {"C1", Value("Match")}, {"n", Value(int64_t(-3))}};
  options.customRoomPropertiesForLobby = {"C0", "C1"};
  options.cleanupCacheOnLeave = false;
  JoinRandomRoomMsg random;
  random.lobby = {"Lobby", LobbyType::SqlLobby};
  random.filter = "C0 = 'Team' AND C1 = 'Match'";
  random.createIfNone = true;
  random.options = options;
  random.playerProps = {{"team", Value(uint8_t(2))}};
  return {
      HelloMsg{"1.0", "nick", "user"},
      SetNickNameMsg{"other"},
      JoinLobbyMsg{{"Lobby", LobbyType::SqlLobby}},
      LeaveLobbyMsg{},
      GetRoomListMsg{{"Lobby", LobbyType::SqlLobby}, "C0 = 'Team'"},
      CreateRoomMsg{"123", options, {}, {{"lv", Value("4")}}},
      JoinRoomMsg{"123", {}},
      JoinOrCreateRoomMsg{"TutorialRoom", options, {}, {}},
      random,
      LeaveRoomMsg{true},
      SetRoomPropertiesMsg{{{"rcd", Value(12.5)}, {"gone", Value()}}, {{"rcd", Value(-1.0)}}},
      SetPlayerPropertiesMsg{2, {{"lps", Value(true)}}, {}},
      SetRoomFlagsMsg{SetRoomFlagsMsg::Open | SetRoomFlagsMsg::MaxPlayers, false, true, 8},
      InstantiateMsg{
          1001, "Unit/PlayerUnit", Vector3(1, 2, 3), Quaternion(0, 0, 0, 1), 0, {Value(int32_t(1001))}, false},
      DestroyMsg{1001},
      RpcMsg{1001, "R5", {Value(Vector3(1, 0, 0)), Value(Quaternion::identity()), Value(1.5f), Value("s")}},
      SerializeMsg{{StreamEntry{1001, {Value(Vector3(1, 2, 3))}}, StreamEntry{1, {}}}},
  };
}

// The counterpart for messages sent by the server. The relay messages wrap client ones, so their
// contents are encoded in both directions.
std::vector<ServerMessage> ServerCorpus() {
  JoinedRoomMsg joined;
  joined.name = "r";
  joined.props = {{"C0", Value("Personal")}};
  joined.lobbyKeys = {"C0"};
  joined.players = {PlayerInfo{1, "a", "u1", {{"lv", Value("2")}}}, PlayerInfo{2, "b", "u2", {}}};
  return {
      WelcomeMsg{1234.5, 0, "u"},
      OpFailedMsg{ClientOp::JoinRandomRoom, ErrorCode::NoRandomMatchFound, "none"},
      AppStatsMsg{3, 4, 1},
      RoomListMsg{{"Lobby", LobbyType::SqlLobby}, true, {RoomInfo{"1", {{"C1", Value("Friend")}}, 2, 8, true}}},
      joined,
      PlayerLeftMsg{2},
      RoomPropertiesChangedMsg{1, {{"rla", Value(true)}}},
      InstantiatedMsg{2, 5.0, InstantiateMsg{2001, "Unit/X", {}, Quaternion::identity(), 0, {}, false}},
      RpcRelayMsg{2, 6.0, RpcMsg{2001, "R16", {Value("smile")}}},
      SerializeRelayMsg{2, 7.0, {StreamEntry{2001, {Value(Vector3(0, 1, 0))}}}},
      KickedMsg{"bye"},
  };
}

// Drops the length prefix, because the decoders expect the body alone. The frame must hold at
// least those four bytes.
Bytes Body(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end()); }

TEST(RoomProtocol, EveryMessageRoundTripsExactly) {
  uint32_t seq = 1;
  for (const ClientMessage& m : ClientCorpus()) {
    Bytes frame = EncodeClient(seq, m);
    // The length is stored lowest byte first and does not count itself: a body of 300 bytes starts
    // with 2c 01 00 00.
    uint32_t length = frame[0] | frame[1] << 8 | frame[2] << 16 | frame[3] << 24;
    EXPECT_EQ(length, frame.size() - 4);
    Bytes body = Body(frame);
    auto back = DecodeClient(body.data(), body.size());
    ASSERT_TRUE(back.ok()) << ClientOpName(OpOf(m)) << ": " << back.message();
    EXPECT_EQ(back->seq, seq);
    // Encoding the decoded message again shows any encoded field that the decoder lost or changed
    // as a difference in bytes.
    EXPECT_EQ(EncodeClient(seq, back->message), frame);
    ++seq;
  }
  for (const ServerMessage& m : ServerCorpus()) {
    Bytes frame = EncodeServer(m);
    Bytes body = Body(frame);
    auto back = DecodeServer(body.data(), body.size());
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(EncodeServer(*back), frame);
  }
}

TEST(RoomProtocol, DecodingIntoAHeldMessageGivesWhatAFreshDecodeGives) {
  // Longer, shorter and other messages in turn into one object: each reads
  // back exactly as sent, nothing left over from the one before.
  std::vector<ServerMessage> sequence = {
      SerializeRelayMsg{2,
                        7.0,
                        {StreamEntry{2001, {Value(Vector3(0, 1, 0)), Value("a long enough text value")}},
                         StreamEntry{2002, {Value(1.5f)}}}},
      SerializeRelayMsg{3, 8.0, {StreamEntry{3001, {}}}},
      SerializeRelayMsg{4, 9.0, {StreamEntry{4001, {Value(true)}}, StreamEntry{4002, {}}, StreamEntry{4003, {}}}},
      RpcRelayMsg{2, 6.0, RpcMsg{2001, "R16", {Value("smile"), Value(int32_t(3))}}},
      RpcRelayMsg{5, 6.5, RpcMsg{5001, "R5", {}}},
      KickedMsg{"bye"},
      SerializeRelayMsg{6, 10.0, {StreamEntry{6001, {Value(Quaternion::identity())}}}},
  };
  // Kept across the whole loop and not reset. The entry counts go 2, 1, 3 before the message type
  // changes, so an entry or value left from an earlier decode would appear as extra bytes when the
  // object is encoded again.
  ServerMessage held;
  for (const ServerMessage& m : sequence) {
    Bytes frame = EncodeServer(m);
    Bytes body = Body(frame);
    ASSERT_TRUE(DecodeServer(body.data(), body.size(), held).ok());
    EXPECT_EQ(EncodeServer(held), frame);
  }
  // The cut falls in the last value of the second entry, so the failure comes after much of the
  // message has been read into an object already in use.
  Bytes bad = Body(EncodeServer(sequence[0]));
  bad.pop_back();
  EXPECT_FALSE(DecodeServer(bad.data(), bad.size(), held).ok());
}

TEST(RoomProtocol, TruncatedExtendedAndForeignBodiesAreErrors) {
  for (const ClientMessage& m : ClientCorpus()) {
    Bytes body = Body(EncodeClient(7, m));
    // Every proper prefix has to fail, the empty one included, so no message may end in a field
    // that can be left out.
    for (size_t n = 0; n < body.size(); ++n) EXPECT_FALSE(DecodeClient(body.data(), n).ok()) << n;
    Bytes longer = body;
    // One spare byte is enough for refusal: a decoder must use up the whole body and not just find
    // what it needs at the front.
    longer.push_back(0);
    EXPECT_FALSE(DecodeClient(longer.data(), longer.size()).ok());
    Bytes version = body;
    version[0] = kProtocolVersion + 1;
    EXPECT_FALSE(DecodeClient(version.data(), version.size()).ok());
  }
  // A client body starts with the version, the operation and a four-byte sequence number, lowest
  // byte first, so the fields begin at offset 6. Operations 200 and 0 are both unknown.
  Bytes unknown = {kProtocolVersion, 200, 1, 0, 0, 0};
  EXPECT_FALSE(DecodeClient(unknown.data(), unknown.size()).ok());
  Bytes zero = {kProtocolVersion, 0, 1, 0, 0, 0};
  EXPECT_FALSE(DecodeClient(zero.data(), zero.size()).ok());
  // A list count far beyond the body allocates nothing and fails.
  Bytes huge = Body(EncodeClient(1, SerializeMsg{}));
  // With no entries, bytes 6 to 9 hold the list count. Setting them all to 0xff announces
  // 4294967295 entries with nothing behind them.
  huge[6] = huge[7] = huge[8] = huge[9] = 0xff;
  EXPECT_FALSE(DecodeClient(huge.data(), huge.size()).ok());
  // A bad value tag and a bool other than 0/1.
  Bytes tag = Body(EncodeClient(1, RpcMsg{1, "m", {Value(int32_t(1))}}));
  // An int32 value is a tag byte and four bytes of number, so the tag of the last value lies five
  // bytes from the end.
  tag[tag.size() - 5] = 77;
  EXPECT_FALSE(DecodeClient(tag.data(), tag.size()).ok());
  Bytes flag = Body(EncodeClient(1, LeaveRoomMsg{true}));
  // The bool is the last field of this message, which puts it in the last byte.
  flag.back() = 2;
  EXPECT_FALSE(DecodeClient(flag.data(), flag.size()).ok());
}

TEST(RoomProtocol, ATableWithAKeyTwiceIsAnError) {
  // Encoded in key order: "a" then "b". Writing "a" over "b" repeats the key.
  const auto Repeated = [](Bytes body) {
    // A key is written as a four-byte length and its letters, so this is how "b" looks in the
    // body. Only the letter at index 4 is replaced, which leaves every length valid and makes the
    // repeated key the only fault.
    const uint8_t second[] = {1, 0, 0, 0, 'b'};
    auto at = std::search(body.begin(), body.end(), std::begin(second), std::end(second));
    // The lambda returns a value, and gtest's ASSERT macros need a function returning void, so a
    // failed search is reported here and the edit is skipped below.
    EXPECT_NE(at, body.end());
    if (at != body.end()) at[4] = 'a';
    return body;
  };
  const PropertyTable table = {{"a", Value(int32_t(7))}, {"b", Value(int32_t(9))}};
  Bytes client = Body(EncodeClient(1, SetRoomPropertiesMsg{table, {}}));
  // The untouched body has to decode first; otherwise the refusal after the edit could have
  // another cause.
  ASSERT_TRUE(DecodeClient(client.data(), client.size()).ok());
  Bytes twice = Repeated(client);
  EXPECT_FALSE(DecodeClient(twice.data(), twice.size()).ok());
  // The same in a server message and in a list of player tables.
  Bytes server = Body(EncodeServer(RoomPropertiesChangedMsg{1, table}));
  ASSERT_TRUE(DecodeServer(server.data(), server.size()).ok());
  twice = Repeated(server);
  EXPECT_FALSE(DecodeServer(twice.data(), twice.size()).ok());
  JoinedRoomMsg joined;
  // The names avoid the one-letter text "b", since the search would otherwise hit it before the
  // key in the table.
  joined.name = "r";
  joined.players = {PlayerInfo{1, "n", "u", table}};
  Bytes list = Body(EncodeServer(joined));
  ASSERT_TRUE(DecodeServer(list.data(), list.size()).ok());
  twice = Repeated(list);
  EXPECT_FALSE(DecodeServer(twice.data(), twice.size()).ok());
}

TEST(RoomProtocol, RandomAndMutatedBodiesNeverCrash) {
  std::mt19937 rng(99);
  auto corpus = ClientCorpus();
  auto serverCorpus = ServerCorpus();
  int decoded = 0;
  for (int i = 0; i < 30000; ++i) {
    Bytes body;
    if (i % 4 == 0) {
      body.resize(rng() % 64);
      for (auto& b : body) b = static_cast<uint8_t>(rng());
      // With the right version in front, random bodies get past the first check and reach the
      // reading of operations and fields.
      if (body.size() > 1) body[0] = kProtocolVersion;
    } else {
      body = i % 4 == 3 ? Body(EncodeServer(serverCorpus[rng() % serverCorpus.size()]))
                        : Body(EncodeClient(rng(), corpus[rng() % corpus.size()]));
      int edits = 1 + rng() % 4;
      // An edit can shrink the body to nothing, and the next one would then take a remainder by
      // zero, so emptiness is tested before each edit.
      for (int e = 0; e < edits && !body.empty(); ++e) {
        switch (rng() % 4) {
          case 0: body[rng() % body.size()] = static_cast<uint8_t>(rng()); break;
          case 1: body.resize(rng() % body.size()); break;
          case 2: body.insert(body.begin() + rng() % body.size(), static_cast<uint8_t>(rng())); break;
          case 3: body[rng() % body.size()] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
        }
      }
    }
    // Both decoders get every body, whichever side it was made for, so each also meets messages
    // meant for the other. A success adds one to the count.
    decoded += DecodeClient(body.data(), body.size()).ok();
    decoded += DecodeServer(body.data(), body.size()).ok();
  }
  EXPECT_GT(decoded, 0);
}

// What the server relays undecoded must be what decoding and encoding again
// would give: the same messages taken, the same bytes sent on.
TEST(RoomProtocol, RelayScanTakesWhatDecodingTakesAndRelaysTheSameBytes) {
  const std::vector<ClientMessage> relayed = {
      RpcMsg{1001, "R5", {Value(Vector3(1, 0, 0)), Value(Quaternion::identity()), Value(1.5f), Value("s")}},
      RpcMsg{7, "", {}},
      RpcMsg{2001,
             "R16",
             {Value(), Value(true), Value(uint8_t(3)), Value(int32_t(-4)), Value(int64_t(5)), Value(6.5),
              Value(std::string(300, 'x'))}},
      SerializeMsg{{StreamEntry{1001, {Value(Vector3(1, 2, 3))}}, StreamEntry{1, {}}}},
      SerializeMsg{},
  };
  std::mt19937 rng(43);
  // One scan object serves every round, as the held message does above, so results left over from
  // an earlier body would show up in the entry checks.
  RelayScan scan;
  int scanned = 0, mutated = 0;
  for (int i = 0; i < 20000; ++i) {
    // The first five rounds send each listed message unchanged; later ones pick at random and make
    // one edit. The 5 here, in the test below and in the final count has to match the length of
    // the list.
    const ClientMessage& m = i < 5 ? relayed[i] : relayed[rng() % relayed.size()];
    Bytes body = Body(EncodeClient(static_cast<uint32_t>(i + 1), m));
    if (i >= 5) {
      ++mutated;
      switch (rng() % 4) {
        case 0: body[rng() % body.size()] = static_cast<uint8_t>(rng()); break;
        case 1: body.resize(rng() % body.size()); break;
        case 2: body.insert(body.begin() + rng() % body.size(), static_cast<uint8_t>(rng())); break;
        case 3: body[rng() % body.size()] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
      }
    }
    auto decoded = DecodeClient(body.data(), body.size());
    const bool relay =
        decoded.ok() && (OpOf(decoded->message) == ClientOp::Rpc || OpOf(decoded->message) == ClientOp::Serialize);
    // The scan must agree with the decoder in both directions: accepting more would pass on bodies
    // that a receiver refuses, and accepting less would drop good messages.
    ASSERT_EQ(ScanRelayed(body.data(), body.size(), scan), relay) << i;
    if (!relay) continue;
    ++scanned;
    EXPECT_EQ(scan.seq, decoded->seq);
    EXPECT_EQ(scan.op, OpOf(decoded->message));
    Bytes frame;
    // The bytes from scan.fields onwards are copied as they came, behind a new header with 3 and
    // 12.25. That equals decoding and encoding only if each value has a single valid form: a bool
    // sent as 2 would be relayed as 2 but encoded again as 1, so it has to be refused.
    EncodeRelay(scan.op == ClientOp::Rpc ? ServerOp::Rpc : ServerOp::Serialize, 3, 12.25, body.data() + scan.fields,
                body.size() - scan.fields, frame);
    if (auto* rpc = std::get_if<RpcMsg>(&decoded->message)) {
      EXPECT_EQ(scan.viewId, rpc->viewId);
      ASSERT_EQ(frame, EncodeServer(RpcRelayMsg{3, 12.25, *rpc})) << i;
    } else {
      auto& stream = std::get<SerializeMsg>(decoded->message);
      ASSERT_EQ(frame, EncodeServer(SerializeRelayMsg{3, 12.25, stream.entries})) << i;
      // Each entry's span is that entry alone, as the server copies it.
      ASSERT_EQ(scan.entries.size(), stream.entries.size());
      for (size_t e = 0; e < stream.entries.size(); ++e) {
        EXPECT_EQ(scan.entries[e].viewId, stream.entries[e].viewId);
        Bytes one = Body(EncodeClient(1, SerializeMsg{{stream.entries[e]}}));
        // Ten bytes come before the first entry: six of header and four of list count. What
        // follows in a message with one entry is that entry alone.
        ASSERT_EQ(Bytes(one.begin() + 10, one.end()),
                  Bytes(body.begin() + static_cast<std::ptrdiff_t>(scan.entries[e].offset),
                        body.begin() + static_cast<std::ptrdiff_t>(scan.entries[e].offset + scan.entries[e].size)));
      }
    }
  }
  // With 19995 mutated rounds the bound is 5 + 999 = 1004, so more than about one mutation in
  // twenty must still be relayed for the test to pass.
  EXPECT_GT(scanned, 5 + mutated / 20);  // mutations that still decode are relayed too
  // Nothing else is scanned, whatever it holds.
  for (const ClientMessage& m : ClientCorpus()) {
    if (OpOf(m) == ClientOp::Rpc || OpOf(m) == ClientOp::Serialize) continue;
    Bytes body = Body(EncodeClient(1, m));
    EXPECT_FALSE(ScanRelayed(body.data(), body.size(), scan)) << ClientOpName(OpOf(m));
  }
  Bytes version = Body(EncodeClient(1, relayed[0]));
  // The scan has to check the version itself, since a relayed body does not go through the
  // decoder.
  version[0] = kProtocolVersion + 1;
  EXPECT_FALSE(ScanRelayed(version.data(), version.size(), scan));
}

TEST(RoomProtocol, FrameAssemblerCutsAnyChunkingAndSkipsOversizedFrames) {
  Bytes stream;
  auto corpus = ClientCorpus();
  for (size_t i = 0; i < corpus.size(); ++i) {
    // Sequence numbers start at 1 and follow the order of the stream, so the callback below can
    // tell which frame it should be given.
    Bytes f = EncodeClient(static_cast<uint32_t>(i + 1), corpus[i]);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  Bytes big = {0x00, 0x10, 0x00, 0x00};  // announces 4096 bytes
  big.resize(4 + 4096, 0xAB);
  // The oversized frame comes first, so the good frames are found only if exactly its 4096 bytes
  // are skipped. One byte more or less would make the next length nonsense.
  Bytes mixed = big;
  mixed.insert(mixed.end(), stream.begin(), stream.end());

  std::mt19937 rng(5);
  for (int round = 0; round < 50; ++round) {
    // The limit of 1024 lies below the announced 4096 and has to stay above the largest body in
    // the corpus, as one oversized frame is expected.
    FrameAssembler assembler(1024);
    int frames = 0, oversized = 0;
    size_t pos = 0;
    while (pos < mixed.size()) {
      // Pieces of 1 to 300 bytes cut frames at random places, within the length prefix too, and
      // can also hold several short frames at once.
      size_t n = std::min<size_t>(1 + rng() % 300, mixed.size() - pos);
      assembler.Feed(
          mixed.data() + pos, n,
          [&](const uint8_t* body, size_t size) {
            auto m = DecodeClient(body, size);
            EXPECT_TRUE(m.ok());
            if (m.ok()) {
              // At this point frames counts the bodies delivered before this one, so a lost,
              // repeated or reordered frame breaks the match.
              EXPECT_EQ(m->seq, static_cast<uint32_t>(frames + 1));
            }
            ++frames;
          },
          [&](uint32_t length) {
            // The skipped frame arrives over at least 14 pieces, yet it has to be reported once,
            // with the length it announced.
            EXPECT_EQ(length, 4096u);
            ++oversized;
          });
      pos += n;
    }
    EXPECT_EQ(frames, static_cast<int>(corpus.size()));
    EXPECT_EQ(oversized, 1);
    // Once the last frame is complete nothing may stay behind, neither a rest of the skipped frame
    // nor a delivered body.
    EXPECT_EQ(assembler.buffered(), 0u);
  }
}

}  // namespace
