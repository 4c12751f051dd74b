#pragma once
// A value of the room service: what custom properties, remote-call arguments,
// instantiation data and stream entries carry. Each value has one type and a
// stable text form (ToString) that the game compares for equality. Null is the
// "no value" marker: writing it to a property removes the key.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform::room {

// Wire tags; never renumber.
enum class ValueType : uint8_t {
  Null = 0,
  Bool = 1,
  Byte = 2,
  Int32 = 3,
  Int64 = 4,
  Float = 5,
  Double = 6,
  String = 7,
  Vector3 = 8,
  Quaternion = 9,
};

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : v_(v) {}
  Value(uint8_t v) : v_(v) {}
  Value(int32_t v) : v_(v) {}
  Value(int64_t v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const char* v) : v_(std::string(v ? v : "")) {}
  Value(const platform::Vector3& v) : v_(v) {}
  Value(const platform::Quaternion& v) : v_(v) {}

  ValueType type() const { return static_cast<ValueType>(v_.index()); }
  bool IsNull() const { return type() == ValueType::Null; }

  // The held value when it is exactly of type T, else null.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&v_);
  }

  // Stable text: strings as they are, "True"/"False", integers in decimal,
  // reals in the shortest text that reads back to the same value ("0.1",
  // "1", "NaN", "Infinity"), vectors as "(x, y, z)" with every component in
  // that shortest form, null as "".
  std::string ToString() const;

  // Same type and same value (reals compared bit for bit, so NaN equals NaN).
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, std::string, platform::Vector3,
               platform::Quaternion>
      v_;
};

const char* ValueTypeName(ValueType type);

// The room and player property tables: key to value, in key order.
using PropertyTable = std::map<std::string, Value>;

// The C++ value of a received argument when its type fits exactly; no numeric
// conversions, so a float argument never reads as an int.
template <class T>
std::optional<T> ValueAs(const Value& v) {
  if (const T* p = v.Get<T>()) return *p;
  return std::nullopt;
}

// Text of a table for log lines: {a=1, b=True}.
std::string ToString(const PropertyTable& table);

}  // namespace platform::room
