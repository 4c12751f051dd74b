/*
 * Keeps each world's layer names and ignored layer pairs, read from the project's JSON file when
 * the world's settings are first asked for. Loading starts from the built-in layers, adds the
 * declared names, then resolves the ignored pairs through those names, so the order of the two
 * passes matters. A bad entry is logged and skipped while the rest still loads. Lookups then read
 * the two tables and answer unknown names or numbers with a neutral value.
 */
#include "platform/physics/LayerSettings.h"

#include <fstream>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {

constexpr std::pair<int, const char*> kBuiltIns[] = {
    {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"},
};

// Layers 3 and 6 to 31 are not in the table, so a project may name them.
bool IsBuiltIn(int layer) {
  for (auto& [n, name] : kBuiltIns)
    if (n == layer) return true;
  return false;
}

// LayerToName returns a reference, so its out-of-range answer needs a string that outlives the
// call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

LayerSettings& LayerSettings::Of(World& world) {
  LayerSettings& s = world.Slot<LayerSettings>();
  if (!s.loaded_) s.Load(FileIn(world.contentDirectory()));
  return s;
}

LayerSettings& LayerSettings::Current() { return Of(World::Current()); }

std::filesystem::path LayerSettings::FileIn(const std::filesystem::path& contentDirectory) {
  return contentDirectory / "ProjectSettings" / "Layers.json";
}

void LayerSettings::ResetToBuiltIns() {
  names_ = {};
  ignored_ = {};
  for (auto& [n, name] : kBuiltIns) names_[n] = name;
}

void LayerSettings::Load(const std::filesystem::path& file) {
  // Set before the file is read, so a missing or malformed file is reported once and not tried
  // again on each lookup through Of.
  loaded_ = true;
  ResetToBuiltIns();
  const std::string where = "[Physics] layer settings " + file.string() + ": ";
  std::ifstream in(file);
  if (!in) {
    Debug::LogWarning(where + "not found; only the built-in layers exist");
    return;
  }
  std::stringstream content;
  content << in.rdbuf();
  Result<JsonValue> parsed = ParseJson(content.str());
  const JsonValue doc = parsed ? std::move(*parsed) : JsonValue();
  if (!parsed || !doc.is_object()) {
    Debug::LogError(where + "not valid JSON; only the built-in layers exist");
    return;
  }
  if (auto it = doc.find("layers"); it != doc.end()) {
    if (!it->is_array()) {
      Debug::LogError(where + "\"layers\" must be an array");
    } else {
      // Entries are taken in file order and the first claim wins: a later entry that reuses a
      // number or a name is logged and changes nothing.
      for (auto& entry : *it) {
        auto layer = entry.find("layer");
        auto name = entry.find("name");
        if (!entry.is_object() || layer == entry.end() || !layer->is_number_integer() || name == entry.end() ||
            !name->is_string() || name->get_ref<const std::string&>().empty()) {
          Debug::LogError(where + "a layer entry needs an integer \"layer\" and a non-empty \"name\": " + entry.dump());
          continue;
        }
        int n = layer->get<int>();
        const std::string& text = name->get_ref<const std::string&>();
        if (n < 0 || n >= kLayerCount) {
          Debug::LogError(where + "layer " + std::to_string(n) + " is outside 0-31");
        } else if (IsBuiltIn(n)) {
          if (names_[n] != text)
            Debug::LogError(where + "layer " + std::to_string(n) + " is built in as \"" + names_[n] + "\"");
        } else if (!names_[n].empty()) {
          Debug::LogError(where + "layer " + std::to_string(n) + " is named twice");
        } else if (NameToLayer(text) >= 0) {
          Debug::LogError(where + "the name \"" + text + "\" is used twice");
        } else {
          names_[n] = text;
        }
      }
    }
  }
  // Runs even when "layers" is absent or not an array, since pairs of built-in names can still be
  // resolved.
  if (auto it = doc.find("ignoreCollisions"); it != doc.end()) {
    if (!it->is_array()) {
      Debug::LogError(where + "\"ignoreCollisions\" must be an array");
      return;
    }
    for (auto& pair : *it) {
      // -1 stands for unresolved, so a malformed pair and an unknown name both end in the same
      // error below.
      int a = -1, b = -1;
      if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
        a = NameToLayer(pair[0].get_ref<const std::string&>());
        b = NameToLayer(pair[1].get_ref<const std::string&>());
      }
      if (a < 0 || b < 0) {
        Debug::LogError(where + "an ignored pair needs two known layer names: " + pair.dump());
        continue;
      }
      // Both directions are set to keep the table symmetric: "Water" with "UI" sets bit 5 in entry
      // 4 and bit 4 in entry 5.
      ignored_[a] |= 1u << b;
      ignored_[b] |= 1u << a;
    }
  }
}

int LayerSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this check an empty name would match the first
  // unnamed layer.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& LayerSettings::LayerToName(int layer) const {
  return layer >= 0 && layer < kLayerCount ? names_[layer] : Empty();
}

uint32_t LayerSettings::ignoredWith(int layer) const {
  return layer >= 0 && layer < kLayerCount ? ignored_[layer] : 0u;
}

}  // namespace platform
