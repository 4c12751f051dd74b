/*
 * Holds the non-template half of JSON reading: the path that error messages carry, the queue of
 * deferred fix-ups, and number text. Path steps append to one shared string and return a Scope
 * that remembers the earlier length, so scopes must end in reverse order of creation. Fix-ups
 * store a copy of the path, because those scopes are gone when RunDeferred runs.
 */
#include "platform/core/JsonTraits.h"

#include <charconv>

namespace platform {

ReadContext::Scope ReadContext::Root(std::string_view typeName) {
  std::size_t size = path_.size();
  if (path_.empty()) path_ = typeName;
  return Scope(*this, size);
}

ReadContext::Scope ReadContext::Field(std::string_view name) {
  std::size_t size = path_.size();
  if (!path_.empty()) path_ += '.';
  path_ += name;
  return Scope(*this, size);
}

ReadContext::Scope ReadContext::Index(std::size_t index) {
  std::size_t size = path_.size();
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
  return Scope(*this, size);
}

ReadContext::Scope ReadContext::Key(std::string_view key) {
  std::size_t size = path_.size();
  path_ += "[\"";
  path_ += key;
  path_ += "\"]";
  return Scope(*this, size);
}

Error ReadContext::Fail(std::string_view message) const {
  if (path_.empty()) return Error{std::string(message)};
  return Error{path_ + ": " + std::string(message)};
}

Error ReadContext::Mismatch(std::string_view expected, const JsonValue& got) const {
  std::string message = "expected ";
  message += expected;
  message += ", got ";
  message += got.type_name();
  return Fail(message);
}

void ReadContext::Defer(std::function<Result<void>()> fixup) { deferred_.push_back(Deferred{path_, std::move(fixup)}); }

Result<void> ReadContext::RunDeferred() {
  // Index loop: a fix-up may defer more.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    // Moved to a local first: the fix-up may call Defer, and growing the vector would relocate a
    // function that is still running.
    std::function<Result<void>()> fixup = std::move(deferred_[i].fixup);
    Result<void> result = fixup();
    if (!result) {
      // Taken before clear() destroys the entry holding it. The fix-ups after the failed one are
      // dropped unrun.
      std::string path = std::move(deferred_[i].path);
      deferred_.clear();
      if (path.empty()) return result;
      return Error{path + ": " + result.message()};
    }
  }
  deferred_.clear();
  return Ok();
}

namespace detail {

std::string IntegerTypeName(std::size_t size, bool isSigned) {
  switch (size) {
    case 1: return isSigned ? "SByte" : "Byte";
    case 2: return isSigned ? "Int16" : "UInt16";
    case 4: return isSigned ? "Int32" : "UInt32";
    default: return isSigned ? "Int64" : "UInt64";
  }
}

std::string NumberText(const JsonValue& number) {
  // is_number_integer() is also true for unsigned values, so this test comes first; otherwise
  // 18446744073709551615 would print as -1.
  if (number.is_number_unsigned()) return std::to_string(number.get<std::uint64_t>());
  if (number.is_number_integer()) return std::to_string(number.get<std::int64_t>());
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, number.get<double>()).ptr;
  return std::string(buffer, end);
}

JsonValue ShortestFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // The double nearest to the float's shortest text: 0.1f is written as 0.1.
  char buffer[32];
  // A plain cast of 0.1f would print as 0.10000000149011612, so the value goes through its decimal
  // text.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double widened = 0;
  std::from_chars(buffer, end, widened);
  return widened;
}

}  // namespace detail
}  // namespace platform
