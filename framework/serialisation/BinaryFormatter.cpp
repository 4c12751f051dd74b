/*
 * Holds the byte-level half of the format: Writer appends varints, length-prefixed text and raw
 * bytes, and Reader takes them back in the same order, checking sizes against what remains. Fail
 * keeps the first error, so the message names the original cause while false travels up through
 * the callers.
 */
#include "framework/serialisation/BinaryFormatter.h"

#include "framework/save/ProtectedStore.h"

namespace Zindle::binary {

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02. The
// test stands at the end of the loop so that 0 still writes one byte.
void Writer::PutVarint(uint64_t value) {
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    bytes.push_back(byte);
  } while (value != 0);
}

void Writer::PutText(std::string_view text) {
  PutVarint(text.size());
  PutRaw(text.data(), text.size());
}

void Writer::PutRaw(const void* data, std::size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), p, p + size);
}

bool Reader::Fail(std::string_view what) {
  if (!error)
    error =
        platform::Error{"damaged stored object at " + (path.empty() ? "the start" : path) + ": " + std::string(what)};
  return false;
}

bool Reader::ExpectTag(Tag tag) {
  uint8_t got = 0;
  if (!GetRaw(&got, 1)) return false;
  if (got != static_cast<uint8_t>(tag)) return Fail("unexpected value kind");
  return true;
}

bool Reader::GetVarint(uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    uint8_t byte = 0;
    if (!GetRaw(&byte, 1)) return false;
    // Nine bytes carry 63 bits, so the tenth has room for bit 63 alone; a larger byte would not
    // fit in 64 bits.
    if (shift == 63 && byte > 1) return Fail("number too long");
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return Fail("number too long");
}

bool Reader::GetText(std::string& text) {
  uint64_t size = 0;
  if (!GetVarint(size)) return false;
  if (size > remaining()) return Fail("cut short");
  text.assign(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(size));
  at += static_cast<std::size_t>(size);
  return true;
}

bool Reader::GetRaw(void* data, std::size_t size) {
  if (size > remaining()) return Fail("cut short");
  // An empty vector may give a null data pointer, which memcpy does not accept even for size 0.
  if (size != 0) std::memcpy(data, bytes.data() + at, size);
  at += size;
  return true;
}

bool Reader::GetCount(uint64_t& count) {
  if (!GetVarint(count)) return false;
  if (count > remaining()) return Fail("cut short");
  return true;
}

platform::Result<std::vector<uint8_t>> SealSecret(const std::string& value) {
  return ProtectedStore::ProtectBytes(value);
}

platform::Result<std::string> OpenSecret(const std::vector<uint8_t>& sealed) {
  return ProtectedStore::UnprotectBytes(sealed);
}

}  // namespace Zindle::binary
