/*
 * Turns room messages into length-prefixed binary frames and back, and cuts a byte stream into
 * frames. Each message lists its fields once in Io, which runs with Out to write and with In to
 * read, so both directions share one field order. The op byte selects the message type, and a
 * decode succeeds only if the reader has not failed and the body is used up exactly. ScanRelayed
 * and EncodeRelay form a shorter path that forwards a call's or stream pass's bytes without
 * building the message. FrameAssembler yields the bodies that the decoders take, without the
 * length prefix.
 */
#include "platform/room/Protocol.h"

#include <cstring>
#include <type_traits>

#include "platform/room/Wire.h"

namespace platform::room {
namespace {

// The writing visitor. Its plain overloads win over the templates, so strings, tables and value
// lists use their own encodings; other vectors are written as a count and their items, and
// remaining classes through their Io.
struct Out {
  WireWriter& w;
  void operator()(const bool& v) { w.Bool(v); }
  void operator()(const uint8_t& v) { w.U8(v); }
  void operator()(const int32_t& v) { w.I32(v); }
  void operator()(const uint32_t& v) { w.U32(v); }
  void operator()(const double& v) { w.F64(v); }
  void operator()(const std::string& v) { w.String(v); }
  void operator()(const platform::Vector3& v) { w.Vec3(v); }
  void operator()(const platform::Quaternion& v) { w.Quat(v); }
  void operator()(const std::vector<Value>& v) { w.Values(v); }
  void operator()(const PropertyTable& v) { w.Table(v); }
  void operator()(const std::vector<std::string>& v) { w.Strings(v); }
  void operator()(const LobbyType& v) { w.U8(static_cast<uint8_t>(v)); }
  void operator()(const MatchmakingMode& v) { w.U8(static_cast<uint8_t>(v)); }
  void operator()(const ClientOp& v) { w.U8(static_cast<uint8_t>(v)); }
  void operator()(const TypedLobby& v) { (*this)(v.name), (*this)(v.type); }
  // The field order is the wire format and must match the RoomOptions overload in the reading
  // visitor; the comma operators guarantee left to right evaluation.
  void operator()(const RoomOptions& v) {
    (*this)(v.maxPlayers), (*this)(v.isVisible), (*this)(v.isOpen), (*this)(v.customRoomProperties),
        (*this)(v.customRoomPropertiesForLobby), (*this)(v.cleanupCacheOnLeave);
  }
  void operator()(const RoomInfo& v) {
    (*this)(v.name), (*this)(v.customProperties), (*this)(v.playerCount), (*this)(v.maxPlayers), (*this)(v.isOpen);
  }
  template <class T>
  void operator()(const std::vector<T>& list) {
    w.U32(static_cast<uint32_t>(list.size()));
    for (const auto& item : list) (*this)(item);
  }
  template <class T>
  requires std::is_class_v<T>
  void operator()(const T& message) {
    const_cast<T&>(message).Io(*this);  // Io only reads through an Out
  }
};

// The reading visitor, mirroring the writing one type by type. Errors are not returned here: they
// stay in the reader as a failed state, which DecodeBodyInto checks once at the end.
struct In {
  WireReader& r;
  void operator()(bool& v) { v = r.Bool(); }
  void operator()(uint8_t& v) { v = r.U8(); }
  void operator()(int32_t& v) { v = r.I32(); }
  void operator()(uint32_t& v) { v = r.U32(); }
  void operator()(double& v) { v = r.F64(); }
  void operator()(std::string& v) { v = r.String(); }
  void operator()(platform::Vector3& v) { v = r.Vec3(); }
  void operator()(platform::Quaternion& v) { v = r.Quat(); }
  // Lists are filled in place, so that a message decoded again into the same
  // object reuses their storage.
  void operator()(std::vector<Value>& v) {
    uint32_t n = r.Count(1);
    v.clear();
    v.reserve(n);
    // Stopping on failure keeps a large count in a damaged message from appending values that were
    // never read.
    for (uint32_t i = 0; i < n && !r.failed(); ++i) v.push_back(r.Val());
  }
  void operator()(PropertyTable& v) { v = r.Table(); }
  void operator()(std::vector<std::string>& v) { v = r.Strings(); }
  void operator()(LobbyType& v) {
    uint8_t b = r.U8();
    // Only 0 and 2 are accepted. A bad byte is still stored, but the failed reader makes the whole
    // decode an error.
    if (b != 0 && b != 2) r.Fail();
    v = static_cast<LobbyType>(b);
  }
  void operator()(MatchmakingMode& v) {
    uint8_t b = r.U8();
    if (b != 0) r.Fail();
    v = static_cast<MatchmakingMode>(b);
  }
  void operator()(ClientOp& v) {
    uint8_t b = r.U8();
    // Zero and anything above KeepAlive are refused, so KeepAlive has to remain the highest
    // enumerator.
    if (b < 1 || b > static_cast<uint8_t>(ClientOp::KeepAlive)) r.Fail();
    v = static_cast<ClientOp>(b);
  }
  void operator()(TypedLobby& v) { (*this)(v.name), (*this)(v.type); }
  void operator()(RoomOptions& v) {
    (*this)(v.maxPlayers), (*this)(v.isVisible), (*this)(v.isOpen), (*this)(v.customRoomProperties),
        (*this)(v.customRoomPropertiesForLobby), (*this)(v.cleanupCacheOnLeave);
  }
  void operator()(RoomInfo& v) {
    (*this)(v.name), (*this)(v.customProperties), (*this)(v.playerCount), (*this)(v.maxPlayers), (*this)(v.isOpen);
  }
  template <class T>
  void operator()(std::vector<T>& list) {
    uint32_t n = r.Count(4);  // every listed struct holds at least 4 bytes
    // Surplus elements go first and the rest are overwritten: a list of 5 decoding 3 shrinks to 3,
    // while a list of 1 reuses that element and gains two.
    if (list.size() > n) list.resize(n);
    list.reserve(n);
    uint32_t i = 0;
    for (; i < n && !r.failed(); ++i) {
      if (i == list.size()) list.emplace_back();
      (*this)(list[i]);  // every field of an element is read anew
    }
    // After a failure i counts the elements attempted, so old ones beyond that point do not
    // linger.
    list.resize(i);
  }
  template <class T>
  requires std::is_class_v<T>
  void operator()(T& message) { message.Io(*this); }
};

// Most frames are small: room for them at once spares the buffer's growth.
constexpr size_t kProtocolFrameReserve = 256;

template <class Body>
Bytes Frame(uint8_t op, const uint32_t* seq, const Body& body, Bytes reuse = {}) {
  WireWriter w(std::move(reuse));
  w.bytes().reserve(kProtocolFrameReserve);
  // Placeholder for the length, known only once the body is written. The patch below excludes
  // these 4 bytes: a server message without fields makes a 6 byte frame with length 2.
  w.U32(0);
  w.U8(kProtocolVersion);
  w.U8(op);
  // Client frames carry a sequence number after the op; server frames pass null and have none,
  // which is why the two decoders read different headers.
  if (seq) w.U32(*seq);
  Out out{w};
  body(out);
  w.PatchU32(0, static_cast<uint32_t>(w.bytes().size() - 4));
  // bytes() refers to the writer's member, so without the move the whole buffer would be copied.
  return std::move(w.bytes());
}

// The relayed calls and stream passes, which arrive many times a second: one
// of them already held is decoded over in place (Io reads each of its fields).
template <class M>
inline constexpr bool kDecodedInPlace = std::is_same_v<M, RpcRelayMsg> || std::is_same_v<M, SerializeRelayMsg>;

// Turns a runtime index into a compile-time alternative by trying I = 0, 1, 2 and so on; an index
// past the last alternative returns false.
template <class Variant, size_t I = 0>
bool DecodeAlternative(size_t index, In& in, Variant& out) {
  if constexpr (I < std::variant_size_v<Variant>) {
    if (index == I) {
      // Emplacing gives a fresh object, so nothing of the previous message remains. It is skipped
      // only when the same in-place type is already held, which lets its vectors keep their
      // storage.
      if (out.index() != I || !kDecodedInPlace<std::variant_alternative_t<I, Variant>>) out.template emplace<I>();
      in(std::get<I>(out));
      return true;
    }
    return DecodeAlternative<Variant, I + 1>(index, in, out);
  } else {
    return false;
  }
}

template <class Variant>
Result<void> DecodeBodyInto(WireReader& r, uint8_t op, Variant& message) {
  In in{r};
  // Ops count from 1 and alternatives from 0, so op 1 decodes alternative 0. The variant's order
  // is therefore part of the protocol: inserting a type in the middle renumbers those after it.
  if (op == 0 || !DecodeAlternative(static_cast<size_t>(op - 1), in, message))
    return Error{"unknown message type " + std::to_string(op)};
  // Checked before the trailing bytes, so a message cut short is reported as malformed.
  if (r.failed()) return Error{"malformed message of type " + std::to_string(op)};
  if (!r.atEnd()) return Error{"trailing bytes after message of type " + std::to_string(op)};
  return Ok();
}

template <class Variant>
Result<Variant> DecodeBody(WireReader& r, uint8_t op) {
  Variant message;
  if (auto decoded = DecodeBodyInto(r, op, message); !decoded) return decoded.error();
  return message;
}

}  // namespace

// The op's value is the index, so the names must stay in enumerator order; a value beyond the
// table gives the same "?" as 0.
const char* ClientOpName(ClientOp op) {
  static const char* names[] = {"?",
                                "Hello",
                                "SetNickName",
                                "JoinLobby",
                                "LeaveLobby",
                                "GetRoomList",
                                "CreateRoom",
                                "JoinRoom",
                                "JoinOrCreateRoom",
                                "JoinRandomRoom",
                                "LeaveRoom",
                                "SetRoomProperties",
                                "SetPlayerProperties",
                                "SetRoomFlags",
                                "Instantiate",
                                "Destroy",
                                "Rpc",
                                "Serialize",
                                "KeepAlive"};
  auto i = static_cast<size_t>(op);
  return i < std::size(names) ? names[i] : "?";
}

Bytes EncodeClient(uint32_t seq, const ClientMessage& message) {
  return Frame(static_cast<uint8_t>(OpOf(message)), &seq,
               [&](Out& out) { std::visit([&](const auto& m) { out(m); }, message); });
}

Bytes EncodeServer(const ServerMessage& message) {
  return Frame(static_cast<uint8_t>(OpOf(message)), nullptr,
               [&](Out& out) { std::visit([&](const auto& m) { out(m); }, message); });
}

// Hands the caller's buffer to the frame and takes it back, so repeated sends can reuse its
// capacity.
void EncodeServer(const ServerMessage& message, Bytes& into) {
  into = Frame(
      static_cast<uint8_t>(OpOf(message)), nullptr,
      [&](Out& out) { std::visit([&](const auto& m) { out(m); }, message); }, std::move(into));
}

Result<DecodedClient> DecodeClient(const uint8_t* body, size_t size) {
  WireReader r(body, size);
  uint8_t version = r.U8();
  uint8_t op = r.U8();
  uint32_t seq = r.U32();
  if (r.failed()) return Error{"truncated header"};
  if (version != kProtocolVersion) return Error{"unsupported protocol version " + std::to_string(version)};
  auto message = DecodeBody<ClientMessage>(r, op);
  if (!message) return message.error();
  return DecodedClient{seq, std::move(*message)};
}

Result<ServerMessage> DecodeServer(const uint8_t* body, size_t size) {
  ServerMessage message;
  if (auto decoded = DecodeServer(body, size, message); !decoded) return decoded.error();
  return message;
}

// On an error the target may already hold another alternative or half-read fields, so use it only
// after success.
Result<void> DecodeServer(const uint8_t* body, size_t size, ServerMessage& into) {
  WireReader r(body, size);
  uint8_t version = r.U8();
  uint8_t op = r.U8();
  if (r.failed()) return Error{"truncated header"};
  if (version != kProtocolVersion) return Error{"unsupported protocol version " + std::to_string(version)};
  return DecodeBodyInto(r, op, into);
}

// Checks the layout of an Rpc or Serialize body and notes where its parts lie, without decoding
// the values. False means another op, another version or a malformed body, and the result may then
// be partly filled. viewId is set only for Rpc and entries only for Serialize.
bool ScanRelayed(const uint8_t* body, size_t size, RelayScan& into) {
  if (size < 6 || body[0] != kProtocolVersion) return false;
  const auto op = static_cast<ClientOp>(body[1]);
  if (op != ClientOp::Rpc && op != ClientOp::Serialize) return false;
  WireReader r(body + 2, size - 2);
  into.op = op;
  into.seq = r.U32();
  // Offset in the body of the first byte after version (1), op (1) and sequence number (4).
  into.fields = 6;
  into.entries.clear();
  if (op == ClientOp::Rpc) {
    into.viewId = r.I32();
    r.Skip(r.U32());  // the method name
    r.SkipValues();
  } else {
    const uint32_t n = r.Count(4);
    for (uint32_t i = 0; i < n && !r.failed(); ++i) {
      RelayScan::Entry entry;
      // The reader starts 2 bytes into the body, so 2 is added to make offsets relative to the
      // body. The first entry, after the sequence number and the count, is at 2 + 8 = 10.
      entry.offset = 2 + r.position();
      entry.viewId = r.I32();
      r.SkipValues();
      entry.size = 2 + r.position() - entry.offset;
      into.entries.push_back(entry);
    }
  }
  return !r.failed() && r.atEnd();
}

// Builds a whole relay frame around fields already in wire form. They are copied unchanged, so
// they must follow the receiver's layout after sender and time, and must not point into the output
// buffer, which is resized and overwritten first.
void EncodeRelay(ServerOp op, int32_t sender, double serverTime, const uint8_t* fields, size_t size, Bytes& into) {
  constexpr size_t kHeader = 4 + 1 + 1 + 4 + 8;
  into.resize(kHeader + size);
  uint8_t* out = into.data();
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) *out++ = static_cast<uint8_t>(v >> (8 * i));
  };
  // The length leaves out its own 4 bytes: with 10 bytes of fields the buffer holds 28 and the
  // prefix says 24.
  u32(static_cast<uint32_t>(kHeader - 4 + size));
  *out++ = kProtocolVersion;
  *out++ = static_cast<uint8_t>(op);
  u32(static_cast<uint32_t>(sender));
  uint64_t bits;
  // Copies the bit pattern of the double, which the next lines write low half first.
  std::memcpy(&bits, &serverTime, 8);
  u32(static_cast<uint32_t>(bits));
  u32(static_cast<uint32_t>(bits >> 32));
  if (size > 0) std::memcpy(out, fields, size);
}

// Accepts chunks of any size and keeps partial state between calls. With a length of 5, a chunk of
// 3 bytes leaves headerHave_ at 3; in a next chunk of 10, one byte completes the header, five form
// the body and four begin another frame. The pointer given to onFrame is good only during that
// call, as it refers to the caller's chunk or to a temporary buffer.
void FrameAssembler::Feed(const uint8_t* data, size_t size, const std::function<void(const uint8_t*, size_t)>& onFrame,
                          const std::function<void(uint32_t)>& onOversized) {
  while (size > 0) {
    if (!inBody_ && headerHave_ == 0 && size >= 4) {
      // A whole frame at hand goes to the caller where it lies.
      const uint32_t length = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                              static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
      // Subtracting from size, known to be at least 4, avoids the overflow that 4 + length could
      // have in 32 bits. Oversized or incomplete frames fall through to the path below.
      if (length <= maxBody_ && size - 4 >= length) {
        onFrame(data + 4, length);
        data += 4 + size_t{length};
        size -= 4 + size_t{length};
        continue;
      }
    }
    if (!inBody_) {
      size_t take = std::min(size, 4 - headerHave_);
      std::memcpy(header_ + headerHave_, data, take);
      headerHave_ += take;
      data += take;
      size -= take;
      if (headerHave_ < 4) return;
      headerHave_ = 0;
      need_ = static_cast<uint32_t>(header_[0]) | static_cast<uint32_t>(header_[1]) << 8 |
              static_cast<uint32_t>(header_[2]) << 16 | static_cast<uint32_t>(header_[3]) << 24;
      // An oversized body is reported once and then counted off without being stored, so the next
      // header is still found at the right place.
      skipping_ = need_ > maxBody_;
      if (skipping_) onOversized(need_);
      buffer_.clear();
      inBody_ = true;
      if (need_ == 0) {
        inBody_ = false;
        onFrame(buffer_.data(), 0);
        continue;
      }
    }
    size_t take = std::min<size_t>(size, need_);
    if (!skipping_) buffer_.insert(buffer_.end(), data, data + take);
    data += take;
    size -= take;
    need_ -= static_cast<uint32_t>(take);
    if (need_ == 0) {
      inBody_ = false;
      if (!skipping_) {
        Bytes frame;
        frame.swap(buffer_);
        onFrame(frame.data(), frame.size());
        frame.clear();
        // The storage goes back only if buffer_ gained none of its own during the callback.
        if (buffer_.capacity() == 0) buffer_.swap(frame);  // kept for the next split frame
      }
      skipping_ = false;
    }
  }
}

}  // namespace platform::room
