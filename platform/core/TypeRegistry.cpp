/*
 * Keeps the registered types in one process-wide registry and answers lookups by type, full name
 * and short name. Add stores each TypeInfo in a deque and enters its address in three indexes;
 * Find and FindByName read those indexes, and PathTo climbs the base lists by calling Find for
 * each step. Types that were never registered still get a name, made by demangling the C++ one.
 */
#include "platform/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <unordered_map>

namespace platform {
namespace {

// is_transparent, together with std::equal_to<>, lets the string maps be searched with a
// string_view without building a std::string for each lookup.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
  std::deque<TypeInfo> types;  // stable addresses for the indexes below
  std::unordered_map<std::type_index, const TypeInfo*> byType;
  std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byFullName;
  std::unordered_map<std::string, std::vector<const TypeInfo*>, NameHash, std::equal_to<>> byShortName;
};

Registry& TheRegistry() {
  // Built on first use, so registrations run by static initialisers of other source files find it
  // ready in whatever order they run.
  static Registry registry;
  return registry;
}

// The part after the last dot that is not inside template arguments.
std::string LastPart(const std::string& name) {
  // "A.B<C.D>" gives "B<C.D>": the first dot is at depth 0 and moves start to 2, the second is at
  // depth 1 and is skipped. Without a dot the whole name is returned.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == ']') --depth;
    if (c == '.' && depth == 0) start = i + 1;
  }
  return name.substr(start);
}

}  // namespace

bool TypeRegistry::Add(TypeInfo info) {
  Registry& r = TheRegistry();
  if (auto it = r.byType.find(info.type); it != r.byType.end()) {
    // Repeating a registration under the same name succeeds but changes nothing; the new bases and
    // factory are dropped.
    return it->second->fullName == info.fullName;
  }
  // Both refusals come before the first insert, so a rejected type leaves no trace in any index.
  if (info.fullName.empty() || r.byFullName.contains(info.fullName)) return false;
  info.shortName = LastPart(info.fullName);
  // From here on only `stored` may be used: `info` has been moved from, and the indexes must point
  // at the deque's element.
  const TypeInfo& stored = r.types.emplace_back(std::move(info));
  r.byType.emplace(stored.type, &stored);
  r.byFullName.emplace(stored.fullName, &stored);
  r.byShortName[stored.shortName].push_back(&stored);
  return true;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  const Registry& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
  const Registry& r = TheRegistry();
  if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
  if (auto it = r.byShortName.find(name); it != r.byShortName.end() && it->second.size() == 1) {
    return it->second.front();
  }
  return nullptr;
}

// Depth-first, bases in listed order, so the first route found wins. Steps are appended from
// derived to base, the order in which Create applies them; the path stays empty when info is the
// target itself.
bool TypeRegistry::PathTo(const TypeInfo& info, std::type_index target, std::vector<TypeInfo::Upcast>& path) {
  if (info.type == target) return true;
  for (const TypeInfo::Base& base : info.bases) {
    path.push_back(base.upcast);
    // Tested before Find, so a direct base matches even if it was never registered itself.
    if (base.type == target) return true;
    if (const TypeInfo* baseInfo = Find(base.type); baseInfo && PathTo(*baseInfo, target, path)) {
      return true;
    }
    // Dead end: take this step back, or the path would contain an upcast that is not on the route.
    path.pop_back();
  }
  return false;
}

bool TypeRegistry::IsSameOrSubclass(std::type_index type, std::type_index baseType) {
  if (type == baseType) return true;
  const TypeInfo* info = Find(type);
  if (info == nullptr) return false;
  // Only whether a path exists counts; one list serves every question.
  static thread_local std::vector<TypeInfo::Upcast> path;
  // A successful search leaves its steps in the list, so it is emptied before each use.
  path.clear();
  return PathTo(*info, baseType, path);
}

std::string TypeRegistry::DemangledName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  // __cxa_demangle allocates its result with malloc, so it is released with free once copied into
  // name; free accepts the null of a failed call.
  std::free(demangled);
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string TypeRegistry::FullName(std::type_index type) {
  if (const TypeInfo* info = Find(type)) return info->fullName;
  return DemangledName(type);
}

std::string TypeRegistry::ShortName(std::type_index type) {
  if (const TypeInfo* info = Find(type)) return info->shortName;
  return LastPart(DemangledName(type));
}

}  // namespace platform
