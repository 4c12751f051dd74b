#pragma once
// RoomExtensions: writes and reads of the custom properties of a room or a
// player, on the table this client caches for it. Every write changes the
// cache at once and sends the service only the key it writes, so a writer
// never sends stale values of other keys over a peer's newer ones.
// Add is a compare-and-set on the key's absence: refused at once when this
// client already holds the key, and refused by the service when another
// client wrote it first, whose value then reaches every cache; so the first
// writer wins everywhere. A null room or player answers false.
#include <string>

#include "platform/room/Player.h"
#include "platform/room/Room.h"
#include "platform/room/Value.h"

struct RoomExtensions {
  using Value = platform::room::Value;

  // Puts key = value in the cache, then asks the service to set that key;
  // the answer is whether the request went out.
  static bool SetCustomProperties(platform::room::Room* room, const std::string& key, const Value& value);
  static bool SetCustomProperties(platform::room::Player* player, const std::string& key, const Value& value);

  // False when the cache holds the key; otherwise as Set, checked at the
  // service for the key's absence.
  static bool AddCustomProperties(platform::room::Room* room, const std::string& key, const Value& value);
  static bool AddCustomProperties(platform::room::Player* player, const std::string& key, const Value& value);

  // False, sending nothing, when the cache lacks the key; otherwise removes it
  // from the cache and asks the service to remove it.
  static bool RemoveCustomProperties(platform::room::Room* room, const std::string& key);
  static bool RemoveCustomProperties(platform::room::Player* player, const std::string& key);

  // The cached value; false when the key is absent.
  static bool TryGetCustomProperties(const platform::room::Room* room, const std::string& key, Value& value);
  static bool TryGetCustomProperties(const platform::room::Player* player, const std::string& key, Value& value);

  // The key is cached and its value's text equals the text of `value` (a
  // cached true equals a given true; "Team" equals "Team").
  static bool IsEqualsCustomProperties(const platform::room::Room* room, const std::string& key, const Value& value);
};
