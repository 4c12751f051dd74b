#pragma once
// Little-endian binary primitives of the room protocol. WireWriter appends to
// a byte buffer; WireReader reads a byte span and never reads past its end:
// any short read, bad tag or impossible count sets failed() and every later
// read returns a zero value, so a decoder checks failed() once at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/room/Value.h"

namespace platform::room {

class WireWriter {
 public:
  WireWriter() = default;
  // Writes into `reuse`, emptied first: its capacity is kept.
  explicit WireWriter(std::vector<uint8_t> reuse) : bytes_(std::move(reuse)) { bytes_.clear(); }

  void U8(uint8_t v) { *Room(1) = v; }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v) { Little(v); }
  void U32(uint32_t v) { Little(v); }
  void U64(uint64_t v) { Little(v); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
  void F32(float v);
  void F64(double v);
  void String(std::string_view s);
  void Vec3(const platform::Vector3& v);
  void Quat(const platform::Quaternion& q);
  void Val(const Value& v);
  void Values(const std::vector<Value>& values);
  void Table(const PropertyTable& table);
  void Strings(const std::vector<std::string>& list);

  // What is written so far (and nothing past it).
  std::vector<uint8_t>& bytes() {
    bytes_.resize(size_);
    return bytes_;
  }
  // Overwrites 4 bytes at `offset` (a length written after the fact).
  void PatchU32(size_t offset, uint32_t v);

 private:
  // `n` bytes to write at the end. The buffer grows ahead of what is
  // written, so that most writes are a store or two.
  uint8_t* Room(size_t n) {
    if (bytes_.size() - size_ < n) Grow(n);
    uint8_t* at = bytes_.data() + size_;
    size_ += n;
    return at;
  }
  void Grow(size_t n);
  template <class T>
  void Little(T v) {
    uint8_t* at = Room(sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  std::vector<uint8_t> bytes_;  // its size is the room made; size_ what is written
  size_t size_ = 0;
};

class WireReader {
 public:
  WireReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t U8() { return Need(1) ? data_[pos_++] : 0; }
  bool Bool();
  uint16_t U16() { return Little<uint16_t>(); }
  uint32_t U32() { return Little<uint32_t>(); }
  uint64_t U64() { return Little<uint64_t>(); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(U64()); }
  float F32();
  double F64();
  std::string String();
  platform::Vector3 Vec3();
  platform::Quaternion Quat();
  Value Val();
  std::vector<Value> Values();
  PropertyTable Table();
  std::vector<std::string> Strings();
  // Step over what Val and Values read, failing where they fail, without
  // building anything.
  void SkipVal();
  void SkipValues();
  void Skip(size_t n) {
    if (Need(n)) pos_ += n;
  }
  // A count of items of at least `minItemBytes` each; fails when the rest of
  // the input cannot hold that many (so a forged count never allocates).
  uint32_t Count(size_t minItemBytes);

  bool failed() const { return failed_; }
  bool atEnd() const { return pos_ == size_; }
  size_t remaining() const { return size_ - pos_; }
  size_t position() const { return pos_; }
  void Fail() { failed_ = true; }

 private:
  bool Need(size_t n) {
    if (failed_ || size_ - pos_ < n) {
      failed_ = true;
      return false;
    }
    return true;
  }
  template <class T>
  T Little() {
    if (!Need(sizeof(T))) return 0;
    T v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | static_cast<T>(data_[pos_ + i]) << (8 * i));
    pos_ += sizeof(T);
    return v;
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace platform::room
