#include "platform/core/Class.h"

#include <unordered_map>

namespace platform::detail {
namespace {

std::unordered_map<std::type_index, ObjectCodec>& Codecs() {
  static std::unordered_map<std::type_index, ObjectCodec> codecs;
  return codecs;
}

}  // namespace

bool AddObjectCodec(std::type_index type, ObjectCodec codec) { return Codecs().emplace(type, codec).second; }

const ObjectCodec* FindObjectCodec(std::type_index type) {
  auto& codecs = Codecs();
  auto it = codecs.find(type);
  return it == codecs.end() ? nullptr : &it->second;
}

std::string DefaultClassName(std::type_index type) {
  std::string name = TypeRegistry::DemangledName(type);
  // The engine's own types go by their bare names, as the content knows them.
  for (std::string_view prefix : {"platform.room.", "platform."}) {
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace platform::detail
