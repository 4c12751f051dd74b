#pragma once
// Integer range {start, length}; end() is one past the last element.
namespace platform {

struct RangeInt {
  int start = 0;
  int length = 0;

  constexpr int end() const { return start + length; }
};

constexpr bool operator==(const RangeInt& a, const RangeInt& b) { return a.start == b.start && a.length == b.length; }

}  // namespace platform
