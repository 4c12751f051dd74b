/*
 * Changes custom properties in the local cache first and then sends a request for that one key, so
 * code on this client reads the new state before the service has answered. The templates hold the
 * logic once, and the public overloads only choose between room and player. An empty Value stands
 * for absence: sent as the new value it removes the key, and sent as the expectation it demands
 * that the key be missing.
 */
#include "gamedata/room/RoomExtensions.h"

namespace {

using platform::room::PropertyTable;
using platform::room::Value;

// The writes shared by the room and the player forms; T has CustomProperties()
// and SetCustomProperties(props, expected).
template <class T>
bool RoomExtensionsSet(T* target, const std::string& key, const Value& value) {
  if (!target) return false;
  target->CustomProperties()[key] = value;
  // The result speaks of the request alone; the cache has already changed by now.
  return target->SetCustomProperties(PropertyTable{{key, value}});
}

template <class T>
bool RoomExtensionsAdd(T* target, const std::string& key, const Value& value) {
  // Presence decides, not content: a key cached with any value, even false, blocks the add and
  // nothing is sent.
  if (!target || target->CustomProperties().count(key)) return false;
  target->CustomProperties()[key] = value;
  // A null expectation: the service takes the value only while it lacks the key.
  return target->SetCustomProperties(PropertyTable{{key, value}}, PropertyTable{{key, Value()}});
}

template <class T>
bool RoomExtensionsRemove(T* target, const std::string& key) {
  if (!target) return false;
  PropertyTable& cache = target->CustomProperties();
  auto it = cache.find(key);
  if (it == cache.end()) return false;
  // Erased before sending, so a second removal of the same key finds nothing, answers false and
  // sends no request.
  cache.erase(it);
  return target->SetCustomProperties(PropertyTable{{key, Value()}});
}

template <class T>
bool RoomExtensionsTryGet(const T* target, const std::string& key, Value& value) {
  if (!target) return false;
  const PropertyTable& cache = target->CustomProperties();
  auto it = cache.find(key);
  if (it == cache.end()) return false;
  // Written only on success; on a false answer the caller's value is left as it was.
  value = it->second;
  return true;
}

}  // namespace

bool RoomExtensions::SetCustomProperties(platform::room::Room* room, const std::string& key, const Value& value) {
  return RoomExtensionsSet(room, key, value);
}
bool RoomExtensions::SetCustomProperties(platform::room::Player* player, const std::string& key, const Value& value) {
  return RoomExtensionsSet(player, key, value);
}

bool RoomExtensions::AddCustomProperties(platform::room::Room* room, const std::string& key, const Value& value) {
  return RoomExtensionsAdd(room, key, value);
}
bool RoomExtensions::AddCustomProperties(platform::room::Player* player, const std::string& key, const Value& value) {
  return RoomExtensionsAdd(player, key, value);
}

bool RoomExtensions::RemoveCustomProperties(platform::room::Room* room, const std::string& key) {
  return RoomExtensionsRemove(room, key);
}
bool RoomExtensions::RemoveCustomProperties(platform::room::Player* player, const std::string& key) {
  return RoomExtensionsRemove(player, key);
}

bool RoomExtensions::TryGetCustomProperties(const platform::room::Room* room, const std::string& key, Value& value) {
  return RoomExtensionsTryGet(room, key, value);
}
bool RoomExtensions::TryGetCustomProperties(const platform::room::Player* player, const std::string& key,
                                            Value& value) {
  return RoomExtensionsTryGet(player, key, value);
}

bool RoomExtensions::IsEqualsCustomProperties(const platform::room::Room* room, const std::string& key,
                                              const Value& value) {
  Value cached;
  // Comparing text lets values of different types match when they print alike. An absent key is
  // never equal, whatever the given value, because the read fails first.
  return TryGetCustomProperties(room, key, cached) && cached.ToString() == value.ToString();
}
