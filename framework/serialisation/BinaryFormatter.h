/*
 * Turns values into bytes and back by choosing a branch from the value's type at compile time.
 * BinaryFormatter handles the header, then calls Write or Read, which recurse into containers and,
 * through VisitFields with FieldWriter or FieldReader, into records. Writer and Reader carry the
 * state of one run, including the first error, which makes later Write and Read calls return at
 * once. Both directions must agree on tags, counts and field order, so a change to a branch of one
 * needs its match in the other.
 */
#pragma once
// BinaryFormatter: the object store's own format for one value of a safe type
// (bool, integers, reals, text, Secret (sealed), enums, optionals, lists, maps,
// field records); nothing else is built from the bytes. "ZOG1", the type
// name, the tagged value; damaged bytes or another type's value are errors.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/save/Secret.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"

namespace Zindle {

namespace binary {

// These numbers are stored in the bytes, so changing one makes existing data unreadable. Enums
// have no tag of their own; they are stored as their underlying integer.
enum class Tag : uint8_t {
  Bool = 1,
  Signed = 2,
  Unsigned = 3,
  Single = 4,
  Double = 5,
  Text = 6,
  Secret = 7,
  List = 8,
  Map = 9,
  Optional = 10,
  Record = 11,
};

class Writer {
 public:
  std::vector<uint8_t> bytes;
  // Set by Write when a secret cannot be sealed; bytes then holds an unfinished value, and
  // Serialize returns the error instead.
  std::optional<platform::Error> error;

  void PutTag(Tag tag) { bytes.push_back(static_cast<uint8_t>(tag)); }
  void PutVarint(uint64_t value);
  void PutText(std::string_view text);
  void PutRaw(const void* data, std::size_t size);
};

class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& data) : bytes(data) {}
  // A reference, not a copy: the vector must outlive the reader.
  const std::vector<uint8_t>& bytes;
  // GetRaw and GetText check the size before moving this, so it stays within bytes.size(); past
  // it, the unsigned subtraction in remaining() would wrap to a huge number.
  std::size_t at = 0;
  std::optional<platform::Error> error;
  std::string path;  // of the value being read, for messages

  bool ok() const { return !error; }
  bool Fail(std::string_view what);
  bool ExpectTag(Tag tag);
  bool GetVarint(uint64_t& value);
  bool GetText(std::string& text);
  bool GetRaw(void* data, std::size_t size);
  // A count of items that each take at least one byte: never more than remain.
  bool GetCount(uint64_t& count);
  std::size_t remaining() const { return bytes.size() - at; }
};

// Depends on T, so the static_assert fires when a branch is instantiated for an unsupported type,
// not for the template as such.
template <class T>
inline constexpr bool kUnsupported = false;

// Declared ahead because the field visitors below call Write and Read, which in turn use the
// visitors.
template <class T>
void Write(Writer& w, const T& value);
template <class T>
bool Read(Reader& r, T& value);

// Puts each field's name before its value, which lets FieldReader notice a renamed or reordered
// field.
struct FieldWriter {
  Writer& w;
  template <class F>
  void operator()(std::string_view name, F& field) {
    w.PutText(name);
    Write(w, std::as_const(field));
  }
};

struct FieldReader {
  Reader& r;
  template <class F>
  void operator()(std::string_view name, F& field) {
    // The visitor returns nothing that could stop VisitFields, so after an error it skips the
    // remaining fields itself.
    if (!r.ok()) return;
    std::string stored;
    if (!r.GetText(stored)) return;
    if (stored != name) {
      r.Fail("expected field \"" + std::string(name) + "\", found \"" + stored + "\"");
      return;
    }
    // While field pos of a record Foo is read, the path is Foo.pos; cutting it back lets the next
    // field start from Foo again.
    const std::size_t restore = r.path.size();
    r.path += "." + stored;
    Read(r, field);
    if (r.ok()) r.path.resize(restore);
  }
};

// Counts in a visit of its own, because the count stands before the fields in the bytes.
struct FieldCounter {
  uint64_t count = 0;
  template <class F>
  void operator()(std::string_view, F&) {
    ++count;
  }
};

platform::Result<std::vector<uint8_t>> SealSecret(const std::string& value);
platform::Result<std::string> OpenSecret(const std::vector<uint8_t>& sealed);

template <class T>
void Write(Writer& w, const T& value) {
  if (w.error) return;
  if constexpr (std::is_same_v<T, bool>) {
    w.PutTag(Tag::Bool);
    w.bytes.push_back(value ? 1 : 0);
  } else if constexpr (std::is_enum_v<T>) {
    Write(w, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    w.PutTag(Tag::Signed);
    const auto v = static_cast<int64_t>(value);
    // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small negative numbers stay short: -1 takes one
    // byte, where its plain 64-bit pattern would take ten.
    w.PutVarint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));  // zigzag
  } else if constexpr (std::is_integral_v<T>) {
    w.PutTag(Tag::Unsigned);
    w.PutVarint(static_cast<uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    w.PutTag(Tag::Single);
    w.PutRaw(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, double>) {
    w.PutTag(Tag::Double);
    w.PutRaw(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.PutTag(Tag::Text);
    w.PutText(value);
  } else if constexpr (std::is_same_v<T, Secret>) {
    auto sealed = SealSecret(value.value);
    if (!sealed) {
      w.error = sealed.error();
      return;
    }
    w.PutTag(Tag::Secret);
    w.PutVarint(sealed->size());
    w.PutRaw(sealed->data(), sealed->size());
  } else if constexpr (platform::detail::IsOptional<T>::value) {
    w.PutTag(Tag::Optional);
    w.bytes.push_back(value ? 1 : 0);
    if (value) Write(w, *value);
  } else if constexpr (platform::detail::IsVector<T>::value || platform::detail::IsStdArray<T>::value) {
    w.PutTag(Tag::List);
    w.PutVarint(value.size());
    for (const auto& item : value) Write(w, static_cast<const typename T::value_type&>(item));
  } else if constexpr (platform::detail::IsMap<T>::value) {
    w.PutTag(Tag::Map);
    w.PutVarint(value.size());
    for (const auto& [key, item] : value) {
      Write(w, key);
      Write(w, item);
    }
  } else if constexpr (platform::FieldRecord<T>) {
    // The visitors take fields by mutable reference, hence the cast; FieldWriter passes each one
    // on as const and FieldCounter ignores it, so the value is not changed.
    auto& record = const_cast<T&>(value);
    FieldCounter counter;
    platform::VisitFields(record, counter);
    w.PutTag(Tag::Record);
    w.PutVarint(counter.count);
    FieldWriter writer{w};
    platform::VisitFields(record, writer);
  } else {
    static_assert(kUnsupported<T>, "not a type the binary object store keeps");
  }
}

// Reads at 64 bits, then checks the range of I: a stored 300 fails for uint8_t instead of turning
// into 44. The tag tells signed from unsigned but not the width, so a number may be read into
// another width if it fits.
template <class I>
bool ReadInteger(Reader& r, I& value) {
  uint64_t raw = 0;
  if constexpr (std::is_signed_v<I>) {
    if (!r.ExpectTag(Tag::Signed) || !r.GetVarint(raw)) return false;
    // Undoes the zigzag: raw 3 gives 1 ^ -1, which is -2.
    const int64_t v = static_cast<int64_t>(raw >> 1) ^ -static_cast<int64_t>(raw & 1);
    if (!std::in_range<I>(v)) return r.Fail("number out of range");
    value = static_cast<I>(v);
  } else {
    if (!r.ExpectTag(Tag::Unsigned) || !r.GetVarint(raw)) return false;
    if (!std::in_range<I>(raw)) return r.Fail("number out of range");
    value = static_cast<I>(raw);
  }
  return true;
}

template <class T>
bool Read(Reader& r, T& value) {
  if (!r.ok()) return false;
  if constexpr (std::is_same_v<T, bool>) {
    uint8_t b = 0;
    if (!r.ExpectTag(Tag::Bool) || !r.GetRaw(&b, 1)) return false;
    // Bytes other than 0 and 1 are refused, so damage is not read as true.
    if (b > 1) return r.Fail("not a bool");
    value = b == 1;
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(r, raw)) return false;
    value = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(r, value);
  } else if constexpr (std::is_same_v<T, float>) {
    return r.ExpectTag(Tag::Single) && r.GetRaw(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, double>) {
    return r.ExpectTag(Tag::Double) && r.GetRaw(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return r.ExpectTag(Tag::Text) && r.GetText(value);
  } else if constexpr (std::is_same_v<T, Secret>) {
    uint64_t size = 0;
    if (!r.ExpectTag(Tag::Secret) || !r.GetVarint(size)) return false;
    // Checked before the vector is sized, so a damaged length cannot ask for more memory than the
    // input has bytes.
    if (size > r.remaining()) return r.Fail("cut short");
    std::vector<uint8_t> sealed(static_cast<std::size_t>(size));
    if (!r.GetRaw(sealed.data(), sealed.size())) return false;
    auto opened = OpenSecret(sealed);
    if (!opened) return r.Fail(opened.message());
    value.value = std::move(*opened);
    return true;
  } else if constexpr (platform::detail::IsOptional<T>::value) {
    uint8_t present = 0;
    if (!r.ExpectTag(Tag::Optional) || !r.GetRaw(&present, 1)) return false;
    if (present > 1) return r.Fail("not an optional");
    if (present == 0) {
      value.reset();
      return true;
    }
    typename T::value_type item{};
    if (!Read(r, item)) return false;
    value = std::move(item);
    return true;
  } else if constexpr (platform::detail::IsStdArray<T>::value) {
    uint64_t count = 0;
    if (!r.ExpectTag(Tag::List) || !r.GetCount(count)) return false;
    // The array's size is fixed, so fewer or more items are an error. Items are read in place, and
    // a failure midway leaves the earlier ones changed; vectors and maps are built aside and
    // assigned once complete.
    if (count != value.size()) return r.Fail("wrong item count");
    for (auto& item : value) {
      if (!Read(r, item)) return false;
    }
    return true;
  } else if constexpr (platform::detail::IsVector<T>::value) {
    uint64_t count = 0;
    if (!r.ExpectTag(Tag::List) || !r.GetCount(count)) return false;
    T items;
    items.reserve(static_cast<std::size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
      typename T::value_type item{};
      if (!Read(r, item)) return false;
      items.push_back(std::move(item));
    }
    value = std::move(items);
    return true;
  } else if constexpr (platform::detail::IsMap<T>::value) {
    uint64_t count = 0;
    if (!r.ExpectTag(Tag::Map) || !r.GetCount(count)) return false;
    T items;
    for (uint64_t i = 0; i < count; ++i) {
      typename T::key_type key{};
      typename T::mapped_type item{};
      if (!Read(r, key) || !Read(r, item)) return false;
      // Write stores each key of a map once, so a repeat means damaged bytes and fails rather than
      // dropping a value.
      if (!items.try_emplace(std::move(key), std::move(item)).second) return r.Fail("repeated key");
    }
    value = std::move(items);
    return true;
  } else if constexpr (platform::FieldRecord<T>) {
    uint64_t count = 0;
    // Needs no limit from GetCount, since the count is not used for allocating or looping, just
    // compared with the number of fields in T.
    if (!r.ExpectTag(Tag::Record) || !r.GetVarint(count)) return false;
    FieldCounter counter;
    platform::VisitFields(value, counter);
    // Adding or removing a field makes older bytes fail here; a rename keeps the count and fails
    // in FieldReader.
    if (count != counter.count) return r.Fail("another record layout");
    FieldReader reader{r};
    platform::VisitFields(value, reader);
    return r.ok();
  } else {
    static_assert(kUnsupported<T>, "not a type the binary object store keeps");
  }
}

}  // namespace binary

class BinaryFormatter {
 public:
  // Its length must match the four-byte array in Deserialize.
  static constexpr std::string_view MAGIC = "ZOG1";

  template <class T>
  static platform::Result<std::vector<uint8_t>> Serialize(const T& value) {
    binary::Writer w;
    w.PutRaw(MAGIC.data(), MAGIC.size());
    w.PutText(platform::FieldTypeName<T>());
    binary::Write(w, value);
    // One check at the end is enough, because Write does nothing more once error is set.
    if (w.error) return *w.error;
    // A member of a local is not moved on return by itself; without std::move the whole buffer
    // would be copied.
    return std::move(w.bytes);
  }

  // A new T from bytes that Serialize<T> wrote; nothing may follow the value.
  template <class T>
  static platform::Result<T> Deserialize(const std::vector<uint8_t>& bytes) {
    binary::Reader r(bytes);
    std::array<char, 4> magic{};
    std::string typeName;
    // A failure in this header gives one general message, and the reader's own error is dropped.
    if (!r.GetRaw(magic.data(), magic.size()) || std::string_view(magic.data(), magic.size()) != MAGIC ||
        !r.GetText(typeName)) {
      return platform::Error{"not a stored object"};
    }
    if (typeName != platform::FieldTypeName<T>()) {
      return platform::Error{"the stored object is a " + typeName + ", not a " + platform::FieldTypeName<T>()};
    }
    T value{};
    // Set once the type is known, so messages name the place from the type down, such as Foo.pos.
    r.path = typeName;
    // Read returns false only when error is set, so it can be dereferenced here.
    if (!binary::Read(r, value)) return *r.error;
    if (r.remaining() != 0) return platform::Error{"bytes after the stored object"};
    return value;
  }
};

}  // namespace Zindle
