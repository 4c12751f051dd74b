/*
 * Keeps the process-wide table of declared remote calls and answers lookups by class and name or
 * by method type. Add stores a declaration once and indexes it twice; Find searches the class and
 * its registered bases through FindOn and remembers the answer per thread. A generation counter
 * ties the two together: Add raises it, and Find drops its remembered answers when the number has
 * moved.
 */
#include "platform/room/RemoteCall.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>

#include "platform/core/TypeRegistry.h"

namespace platform::room {
namespace {

// Both maps point into calls, so an entry must stay where it was built; a deque leaves its
// elements in place when it grows at the end, where a vector could move them and leave the maps
// dangling.
struct Registry {
  std::deque<RemoteCallInfo> calls;  // stable addresses
  std::map<std::pair<std::type_index, std::string>, const RemoteCallInfo*, std::less<>> byOwner;
  std::multimap<std::type_index, const RemoteCallInfo*> byMethodType;  // in declaration order per key
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const RemoteCallInfo* FindOn(std::type_index type, std::string_view name, int depth) {
  if (depth > 64) return nullptr;  // a registration cycle; never in sane code
  const Registry& r = TheRegistry();
  if (auto it = r.byOwner.find(std::pair{type, std::string(name)}); it != r.byOwner.end()) return it->second;
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info) return nullptr;
  // Depth first: with bases A then B, all of A's own bases are tried before B, so the base listed
  // first wins a name both provide.
  for (const TypeInfo::Base& base : info->bases)
    if (const RemoteCallInfo* found = FindOn(base.type, name, depth + 1)) return found;
  return nullptr;
}

// Every call that arrives looks its method up on each component of its
// object, most of which have none; the answers, misses too, are kept per
// thread until a call is added.
std::atomic<uint64_t> gGeneration{0};

struct Answers {
  uint64_t generation = ~uint64_t{0};
  std::map<std::pair<std::type_index, std::string>, const RemoteCallInfo*> byOwner;
};

}  // namespace

bool RemoteCalls::Add(RemoteCallInfo info) {
  Registry& r = TheRegistry();
  // Copied out before info is moved into calls, since the name may be gone afterwards.
  auto key = std::pair{info.owner, info.name};
  if (r.byOwner.contains(key)) return false;
  gGeneration.fetch_add(1, std::memory_order_relaxed);
  const RemoteCallInfo& stored = r.calls.emplace_back(std::move(info));
  r.byOwner.emplace(std::move(key), &stored);
  r.byMethodType.emplace(stored.methodType, &stored);
  return true;
}

const RemoteCallInfo* RemoteCalls::Find(std::type_index type, std::string_view name) {
  thread_local Answers answers;
  const uint64_t generation = gGeneration.load(std::memory_order_relaxed);
  if (answers.generation != generation) {
    answers.byOwner.clear();
    answers.generation = generation;
  }
  auto key = std::pair{type, std::string(name)};
  if (auto it = answers.byOwner.find(key); it != answers.byOwner.end()) return it->second;
  const RemoteCallInfo* found = FindOn(type, name, 0);
  answers.byOwner.emplace(std::move(key), found);
  return found;
}

const RemoteCallInfo* RemoteCalls::FirstWithMethodType(std::type_index methodType,
                                                       bool (*matches)(const RemoteCallInfo&, const void* wanted),
                                                       const void* wanted) {
  auto [first, last] = TheRegistry().byMethodType.equal_range(methodType);
  // A multimap keeps equal keys in insertion order, so the earliest matching declaration wins.
  for (auto it = first; it != last; ++it)
    if (matches(*it->second, wanted)) return it->second;
  return nullptr;
}

std::string RemoteCalls::Signature(const RemoteCallInfo& info) {
  std::string text = info.name + "(";
  for (size_t i = 0; i < info.parameters.size(); ++i) {
    if (i > 0) text += ", ";
    text += ValueTypeName(info.parameters[i]);
  }
  return text + ")";
}

}  // namespace platform::room
