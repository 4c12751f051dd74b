/*
 * Keeps the handler methods in one process-wide table and looks them up by owner type and name.
 * Add fills the table, and both Find overloads end in FindOn, which tries the class itself and
 * then its registered bases, depth first in their listed order.
 */
#include "platform/assets/MethodRegistry.h"

#include <deque>
#include <map>
#include <utility>

namespace platform {
namespace {

struct Registry {
  // Appending to a deque leaves its elements in place, so the pointers in byOwner and in bindings
  // survive later registrations.
  std::deque<MethodInfo> methods;  // stable addresses
  std::map<std::pair<std::type_index, std::string>, const MethodInfo*, std::less<>> byOwner;
};

Registry& TheRegistry() {
  // Built on first use, so registrations during static initialisation work in whatever order the
  // files run.
  static Registry registry;
  return registry;
}

const MethodInfo* FindOn(std::type_index owner, std::string_view method, int depth) {
  if (depth > 64) return nullptr;  // a registration cycle; never in sane code
  const Registry& r = TheRegistry();
  if (auto it = r.byOwner.find(std::pair{owner, std::string(method)}); it != r.byOwner.end()) return it->second;
  const TypeInfo* info = TypeRegistry::Find(owner);
  if (!info) return nullptr;
  for (const TypeInfo::Base& base : info->bases)
    if (const MethodInfo* found = FindOn(base.type, method, depth + 1)) return found;
  return nullptr;
}

}  // namespace

std::string MethodInfo::qualifiedName() const { return TypeRegistry::ShortName(owner) + "." + name; }

bool MethodRegistry::Add(MethodInfo info) {
  Registry& r = TheRegistry();
  auto key = std::pair{info.owner, info.name};
  // On a duplicate the first registration stays and the new one is dropped.
  if (r.byOwner.contains(key)) return false;
  const MethodInfo& stored = r.methods.emplace_back(std::move(info));
  r.byOwner.emplace(std::move(key), &stored);
  return true;
}

const MethodInfo* MethodRegistry::Find(std::type_index owner, std::string_view method) {
  return FindOn(owner, method, 0);
}

const MethodInfo* MethodRegistry::Find(std::string_view qualifiedName) {
  // Splits at the last dot: "a.b.C.Run" gives class "a.b.C" and method "Run".
  size_t dot = qualifiedName.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == qualifiedName.size()) return nullptr;
  const TypeInfo* owner = TypeRegistry::FindByName(qualifiedName.substr(0, dot));
  if (!owner) return nullptr;
  return Find(owner->type, qualifiedName.substr(dot + 1));
}

}  // namespace platform
