#include "platform/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at s[i], or 0 with `skip` set to the
// bytes of its longest valid start (at least 1), which become one U+FFFD.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, std::size_t& skip) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    skip = 1;
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    bool ok = i + k < s.size() && byte(i + k) >= (k == 1 ? low : 0x80) && byte(i + k) <= (k == 1 ? high : 0xBF);
    if (!ok) {
      skip = k;
      return 0;
    }
  }
  return length;
}

void PrintString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t skip = 0;
      if (std::size_t length = Utf8Sequence(s, i, skip)) {
        out.append(s, i, length);
        i += length;
      } else {
        out += kReplacement;
        i += skip;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

template <class N>
void PrintInteger(std::string& out, N n) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

void PrintReal(std::string& out, double d) {
  if (!std::isfinite(d)) {  // JSON has no NaN or infinity
    out += "null";
    return;
  }
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  out += text;
  // Keep it a real when read back.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Newline(std::string& out, bool pretty, int depth) {
  if (!pretty) return;
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 4, ' ');
}

void Print(std::string& out, const JsonValue& value, bool pretty, int depth) {
  switch (value.type()) {
    case JsonValue::value_t::object: {
      const auto& members = value.get_ref<const JsonValue::object_t&>();
      if (members.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, member] : members) {
        if (!first) out += ',';
        first = false;
        Newline(out, pretty, depth + 1);
        PrintString(out, key);
        out += pretty ? ": " : ":";
        Print(out, member, pretty, depth + 1);
      }
      Newline(out, pretty, depth);
      out += '}';
      return;
    }
    case JsonValue::value_t::array: {
      const auto& items = value.get_ref<const JsonValue::array_t&>();
      if (items.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        Newline(out, pretty, depth + 1);
        Print(out, items[i], pretty, depth + 1);
      }
      Newline(out, pretty, depth);
      out += ']';
      return;
    }
    case JsonValue::value_t::string: PrintString(out, value.get_ref<const std::string&>()); return;
    case JsonValue::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case JsonValue::value_t::number_integer: PrintInteger(out, value.get<std::int64_t>()); return;
    case JsonValue::value_t::number_unsigned: PrintInteger(out, value.get<std::uint64_t>()); return;
    case JsonValue::value_t::number_float: PrintReal(out, value.get<double>()); return;
    default:  // null, and binary or discarded values, which JSON text cannot hold
      out += "null";
      return;
  }
}

}  // namespace

std::string PrintJson(const JsonValue& value, bool pretty) {
  std::string out;
  Print(out, value, pretty, 0);
  return out;
}

namespace {

// Builds the value as nlohmann's own DOM reader does (a repeated key keeps its
// first place and takes the last value), but stops at kMaxJsonDepth open arrays
// and objects, so that no recursive walk over the result can run out of stack.
class BoundedReader {
 public:
  explicit BoundedReader(JsonValue& root) : root_(root) {}

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool b) { return Put(b) != nullptr; }
  bool number_integer(JsonValue::number_integer_t n) { return Put(n) != nullptr; }
  bool number_unsigned(JsonValue::number_unsigned_t n) { return Put(n) != nullptr; }
  bool number_float(JsonValue::number_float_t d, const JsonValue::string_t&) { return Put(d) != nullptr; }
  bool string(JsonValue::string_t& s) { return Put(s) != nullptr; }
  bool binary(JsonValue::binary_t& b) { return Put(JsonValue::binary(b)) != nullptr; }
  bool start_object(std::size_t) { return Open(JsonValue::object()); }
  bool key(JsonValue::string_t& name) {
    member_ = &(*open_.back())[name];
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonValue::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
    error_ = std::string("invalid JSON: ") + e.what();
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  // Where the next value goes: the root, the end of the open array, or the
  // member whose key came last. Pointers into a container stay valid while it
  // is open, as nothing is added to it until its open child closes.
  template <class V>
  JsonValue* Put(V&& v) {
    if (open_.empty()) {
      root_ = JsonValue(std::forward<V>(v));
      return &root_;
    }
    JsonValue& parent = *open_.back();
    if (parent.is_array()) {
      parent.emplace_back(std::forward<V>(v));
      return &parent.back();
    }
    *member_ = JsonValue(std::forward<V>(v));
    return member_;
  }

  bool Open(JsonValue container) {
    if (open_.size() >= kMaxJsonDepth) {
      error_ = "invalid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects";
      return false;
    }
    open_.push_back(Put(std::move(container)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonValue& root_;
  std::vector<JsonValue*> open_;
  JsonValue* member_ = nullptr;
  std::string error_;
};

}  // namespace

Result<JsonValue> ParseJson(std::string_view text) {
  JsonValue root;
  BoundedReader reader(root);
  try {
    if (!JsonValue::sax_parse(text.begin(), text.end(), &reader)) return Error{reader.error()};
  } catch (const nlohmann::json::exception& e) {
    return Error{std::string("invalid JSON: ") + e.what()};
  }
  return root;
}

}  // namespace platform
