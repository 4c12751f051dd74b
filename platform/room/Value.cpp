/*
 * Turns values into text and compares them, both by switching on the type tag and then reading the
 * variant alternative of that type. Get is dereferenced without a null test because the tag is the
 * variant's own index, so the order of ValueType and of the variant's alternatives must stay the
 * same.
 */
#include "platform/room/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace platform::room {
namespace {

// Works in the value's own precision: the float 0.1f gives "0.1", whereas widened to double first
// it would give "0.10000000149011612". NaN and the infinities are handled beforehand because
// to_chars spells them differently. Negative zero keeps its sign and gives "-0".
template <class F>
std::string ShortestReal(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "NaN";
  return std::string(buffer, end);
}

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to one with the same bits.
template <class F>
bool SameBits(F a, F b) {
  return std::memcmp(&a, &b, sizeof(F)) == 0;
}

}  // namespace

// The text does not carry the type: Byte 1, Int32 1 and the string "1" all give "1", and null and
// an empty string both give "". Use operator== where the type matters.
std::string Value::ToString() const {
  switch (type()) {
    case ValueType::Null: return "";
    case ValueType::Bool: return *Get<bool>() ? "True" : "False";
    case ValueType::Byte: return std::to_string(*Get<uint8_t>());
    case ValueType::Int32: return std::to_string(*Get<int32_t>());
    case ValueType::Int64: return std::to_string(*Get<int64_t>());
    case ValueType::Float: return ShortestReal(*Get<float>());
    case ValueType::Double: return ShortestReal(*Get<double>());
    case ValueType::String: return *Get<std::string>();
    case ValueType::Vector3: {
      const auto& v = *Get<platform::Vector3>();
      return "(" + ShortestReal(v.x) + ", " + ShortestReal(v.y) + ", " + ShortestReal(v.z) + ")";
    }
    case ValueType::Quaternion: {
      const auto& q = *Get<platform::Quaternion>();
      return "(" + ShortestReal(q.x) + ", " + ShortestReal(q.y) + ", " + ShortestReal(q.z) + ", " + ShortestReal(q.w) +
             ")";
    }
  }
  return "";
}

bool operator==(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case ValueType::Null: return true;
    case ValueType::Bool: return *a.Get<bool>() == *b.Get<bool>();
    case ValueType::Byte: return *a.Get<uint8_t>() == *b.Get<uint8_t>();
    case ValueType::Int32: return *a.Get<int32_t>() == *b.Get<int32_t>();
    case ValueType::Int64: return *a.Get<int64_t>() == *b.Get<int64_t>();
    case ValueType::Float: return SameBits(*a.Get<float>(), *b.Get<float>());
    case ValueType::Double: return SameBits(*a.Get<double>(), *b.Get<double>());
    case ValueType::String: return *a.Get<std::string>() == *b.Get<std::string>();
    case ValueType::Vector3: {
      const auto &x = *a.Get<platform::Vector3>(), &y = *b.Get<platform::Vector3>();
      return SameBits(x.x, y.x) && SameBits(x.y, y.y) && SameBits(x.z, y.z);
    }
    case ValueType::Quaternion: {
      const auto &x = *a.Get<platform::Quaternion>(), &y = *b.Get<platform::Quaternion>();
      return SameBits(x.x, y.x) && SameBits(x.y, y.y) && SameBits(x.z, y.z) && SameBits(x.w, y.w);
    }
  }
  return false;
}

// Returns string literals, so the pointer stays valid and is not to be freed.
const char* ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::Null: return "null";
    case ValueType::Bool: return "bool";
    case ValueType::Byte: return "byte";
    case ValueType::Int32: return "int32";
    case ValueType::Int64: return "int64";
    case ValueType::Float: return "float";
    case ValueType::Double: return "double";
    case ValueType::String: return "string";
    case ValueType::Vector3: return "Vector3";
    case ValueType::Quaternion: return "Quaternion";
  }
  return "?";
}

// Keys and strings are neither quoted nor escaped, so the result cannot be parsed back: a="1, b=2"
// prints as {a=1, b=2}.
std::string ToString(const PropertyTable& table) {
  std::string out = "{";
  bool first = true;
  for (const auto& [k, v] : table) {
    if (!first) out += ", ";
    first = false;
    out += k + "=" + v.ToString();
  }
  return out + "}";
}

}  // namespace platform::room
