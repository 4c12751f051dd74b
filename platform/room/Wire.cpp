/*
 * Encodes and decodes the protocol's values, strings, lists and tables on top of the fixed-size
 * integer primitives. A value is a tag byte followed by its payload, and lists and tables start
 * with a 32-bit count. Writer and reader mirror each other, so a change to one layout has to be
 * made in the write, read and skip methods together. Decoding does not stop the caller on bad
 * input: results may be partial or zero until failed() has been checked.
 */
#include "platform/room/Wire.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace platform::room {

void WireWriter::F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  U32(bits);
}
void WireWriter::F64(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  U64(bits);
}
// Takes the largest of the need, double the present size and 64, so many small writes cause few
// reallocations. With 60 bytes written in a buffer of 64, a request for 200 gives max(260, 128,
// 64) = 260. Growing may move the buffer, so a pointer from Room is good only until the next call.
void WireWriter::Grow(size_t n) { bytes_.resize(std::max({size_ + n, 2 * bytes_.size(), size_t{64}})); }
void WireWriter::String(std::string_view s) {
  U32(static_cast<uint32_t>(s.size()));
  // The length counts bytes and no terminator is written. An empty view may have a null pointer,
  // which memcpy must not be given.
  if (!s.empty()) std::memcpy(Room(s.size()), s.data(), s.size());
}
namespace {
// Writes the same bytes as F32 would for each float, but into room the caller has reserved in one
// step; 1.0f becomes 00 00 80 3F.
void WireFloats(uint8_t* at, std::initializer_list<float> values) {
  for (float v : values) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(bits >> (8 * i));
  }
}
}  // namespace
void WireWriter::Vec3(const platform::Vector3& v) { WireFloats(Room(12), {v.x, v.y, v.z}); }
void WireWriter::Quat(const platform::Quaternion& q) { WireFloats(Room(16), {q.x, q.y, q.z, q.w}); }
// Null is the tag alone; Int32 5 is written as 03 05 00 00 00.
void WireWriter::Val(const Value& v) {
  U8(static_cast<uint8_t>(v.type()));
  switch (v.type()) {
    case ValueType::Null: break;
    case ValueType::Bool: Bool(*v.Get<bool>()); break;
    case ValueType::Byte: U8(*v.Get<uint8_t>()); break;
    case ValueType::Int32: I32(*v.Get<int32_t>()); break;
    case ValueType::Int64: I64(*v.Get<int64_t>()); break;
    case ValueType::Float: F32(*v.Get<float>()); break;
    case ValueType::Double: F64(*v.Get<double>()); break;
    case ValueType::String: String(*v.Get<std::string>()); break;
    case ValueType::Vector3: Vec3(*v.Get<platform::Vector3>()); break;
    case ValueType::Quaternion: Quat(*v.Get<platform::Quaternion>()); break;
  }
}
void WireWriter::Values(const std::vector<Value>& values) {
  U32(static_cast<uint32_t>(values.size()));
  for (const auto& v : values) Val(v);
}
void WireWriter::Table(const PropertyTable& table) {
  U32(static_cast<uint32_t>(table.size()));
  for (const auto& [k, v] : table) {
    String(k);
    Val(v);
  }
}
void WireWriter::Strings(const std::vector<std::string>& list) {
  U32(static_cast<uint32_t>(list.size()));
  for (const auto& s : list) String(s);
}
// The four bytes must already have been written: nothing is checked or grown here, and the end of
// the output does not move.
void WireWriter::PatchU32(size_t offset, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool WireReader::Bool() {
  uint8_t b = U8();
  // Only 0 and 1 are accepted, so a boolean has a single encoding.
  if (b > 1) failed_ = true;
  return b == 1;
}
float WireReader::F32() {
  uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}
double WireReader::F64() {
  uint64_t bits = U64();
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}
std::string WireReader::String() {
  uint32_t n = U32();
  // The length is checked against the input before the string is allocated.
  if (!Need(n)) return {};
  std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
  return s;
}
platform::Vector3 WireReader::Vec3() {
  platform::Vector3 v;
  v.x = F32();
  v.y = F32();
  v.z = F32();
  return v;
}
platform::Quaternion WireReader::Quat() {
  platform::Quaternion q;
  q.x = F32();
  q.y = F32();
  q.z = F32();
  q.w = F32();
  return q;
}
Value WireReader::Val() {
  uint8_t tag = U8();
  if (failed_) return {};
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Null: return {};
    case ValueType::Bool: return Value(Bool());
    case ValueType::Byte: return Value(U8());
    case ValueType::Int32: return Value(I32());
    case ValueType::Int64: return Value(I64());
    case ValueType::Float: return Value(F32());
    case ValueType::Double: return Value(F64());
    case ValueType::String: return Value(String());
    case ValueType::Vector3: return Value(Vec3());
    case ValueType::Quaternion: return Value(Quat());
  }
  // Reached for a tag outside the enum, such as 10.
  failed_ = true;
  return {};
}
void WireReader::SkipVal() {
  uint8_t tag = U8();
  if (failed_) return;
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Null: return;
    // Read rather than skipped, so that a byte above 1 fails here as it does in Val.
    case ValueType::Bool: Bool(); return;
    case ValueType::Byte: Skip(1); return;
    case ValueType::Int32:
    case ValueType::Float: Skip(4); return;
    case ValueType::Int64:
    case ValueType::Double: Skip(8); return;
    case ValueType::String: Skip(U32()); return;
    case ValueType::Vector3: Skip(12); return;
    case ValueType::Quaternion: Skip(16); return;
  }
  failed_ = true;
}
void WireReader::SkipValues() {
  uint32_t n = Count(1);
  for (uint32_t i = 0; i < n && !failed_; ++i) SkipVal();
}
uint32_t WireReader::Count(size_t minItemBytes) {
  uint32_t n = U32();
  if (failed_) return 0;
  // Dividing avoids the overflow that n * minItemBytes could have. With 12 bytes left and items of
  // at least 5, up to 12 / 5 = 2 fit, so a count of 3 fails. A minimum of 0 turns the test off.
  if (minItemBytes > 0 && n > remaining() / minItemBytes) {
    failed_ = true;
    return 0;
  }
  return n;
}
std::vector<Value> WireReader::Values() {
  uint32_t n = Count(1);
  std::vector<Value> out;
  out.reserve(n);
  for (uint32_t i = 0; i < n && !failed_; ++i) out.push_back(Val());
  return out;
}
PropertyTable WireReader::Table() {
  // The smallest entry is an empty key (4 bytes of length) with a null value (1 byte of tag).
  uint32_t n = Count(5);
  PropertyTable out;
  for (uint32_t i = 0; i < n && !failed_; ++i) {
    std::string key = String();
    Value v = Val();
    // Keeps a half-read entry out of the table.
    if (failed_) break;
    // A key twice in one table is not something our encoder writes.
    if (!out.emplace(std::move(key), std::move(v)).second) failed_ = true;
  }
  return out;
}
std::vector<std::string> WireReader::Strings() {
  uint32_t n = Count(4);
  std::vector<std::string> out;
  out.reserve(n);
  for (uint32_t i = 0; i < n && !failed_; ++i) out.push_back(String());
  return out;
}

}  // namespace platform::room
