#pragma once
// RoomFilter: the two lobby-visible room properties and their values: "C0"
// the match kind, "C1" the room kind. Every match room lists both in its lobby.
#include <string>

struct RoomFilter {
  static constexpr const char* C0 = "C0";
  static constexpr const char* C0Personal = "Personal";
  static constexpr const char* C0Team = "Team";
  static constexpr const char* C1 = "C1";
  static constexpr const char* C1Match = "Match";
  static constexpr const char* C1Friend = "Friend";

  // The "C0" value of the current race's match type: "Team" for a team
  // match, else (also without a data root) "Personal".
  static std::string GetC0Code();
};
