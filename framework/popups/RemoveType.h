#pragma once
// RemoveType: the result of every popup removal, as bit flags. Popup|Child
// means a descendant of the given popup was closed; Block|Child that a
// descendant refused to close.
namespace Zindle {

enum class RemoveType : int { Nothing = 0, Popup = 1, Child = 2, Block = 4 };

constexpr RemoveType operator|(RemoveType a, RemoveType b) {
  return static_cast<RemoveType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RemoveType operator&(RemoveType a, RemoveType b) {
  return static_cast<RemoveType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RemoveType value, RemoveType flag) { return (value & flag) == flag; }

}  // namespace Zindle
