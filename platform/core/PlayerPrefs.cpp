/*
 * Keeps typed preferences in a map that is filled from a JSON file on first use and written back
 * only by Save. Getters, setters, HasKey and the deletes call Load first, so a change is made on
 * top of what the file held. Changes set a dirty flag, which Save reads to skip needless writes
 * and clears once the new file is in place. The static functions at the end forward to the store
 * of the current world.
 */
#include "platform/core/PlayerPrefs.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {
// Save writes this text and Load demands it: with another text here, existing files would count as
// damaged and be set aside.
constexpr const char* kFormat = "zindle-prefs/1";

// JSON has no NaN or infinities: those floats are kept as these texts.
nlohmann::json FloatJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Accepts whole numbers as well as fractions, plus the three texts FloatJson writes. A finite
// number beyond float range, such as 1e39, gives nullopt and so makes the entry a damaged one.
std::optional<float> FloatOf(const JsonValue& v) {
  if (v.is_number()) {
    double d = v.get<double>();
    if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  if (v == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (v == "Infinity") return std::numeric_limits<float>::infinity();
  if (v == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// Range checks come before the cast, so 2147483647 is read and 2147483648 is refused. Numbers held
// as floating point, such as 3.0, are refused too.
std::optional<int> IntOf(const JsonValue& v) {
  if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
    return static_cast<int>(v.get<uint64_t>());
  // An unsigned value also counts as an integer in this JSON library, so it is excluded here; one
  // too large for the first test must not reach the signed read.
  if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
      v.get<int64_t>() <= std::numeric_limits<int>::max())
    return static_cast<int>(v.get<int64_t>());
  return std::nullopt;
}
}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {}

void PlayerPrefsStore::Load() {
  if (loaded_) return;
  // Set before reading, so the file is read at most once per store. A file that does not exist
  // leaves the store loaded and empty.
  loaded_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Result<JsonValue> parsed = ParseJson(text.str());
  JsonValue doc = parsed ? std::move(*parsed) : JsonValue();
  bool good = parsed.ok() && doc.is_object() && doc.value("format", "") == kFormat && doc.contains("values") &&
              doc["values"].is_object();
  // Entries gather in a local map and reach the store only at the end, after the document as a
  // whole has been accepted.
  std::map<std::string, Value> values;
  std::vector<std::string> bad;
  if (good) {
    for (auto& [key, entry] : doc["values"].items()) {
      std::optional<Value> value;
      if (entry.is_object() && entry.contains("type") && entry.contains("value")) {
        const auto& type = entry["type"];
        const auto& v = entry["value"];
        if (type == "int") {
          // A value that does not fit its named type leaves the optional empty, which puts the key
          // on the bad list below. An unknown type name ends the same way.
          if (auto i = IntOf(v)) value = *i;
        } else if (type == "float") {
          if (auto f = FloatOf(v)) value = *f;
        } else if (type == "string" && v.is_string()) {
          value = v.get<std::string>();
        }
      }
      // A bad entry costs only itself.
      if (value)
        values[key] = std::move(*value);
      else
        bad.push_back(key);
    }
  }
  if (good && !bad.empty()) {
    auto aside = file_;
    aside += ".damaged";
    // Copied, not moved: the original stays in place with its damaged entries until a later Save
    // rewrites it from the entries that were kept. An earlier copy of that name is overwritten.
    std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::overwrite_existing, ec);
    std::string keys;
    for (const std::string& key : bad) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    Debug::LogWarning("PlayerPrefs: the preference file " + file_.string() + " has damaged entries (" + keys +
                      "); they were left out and a copy of the file was set aside");
  }
  if (!good) {
    auto aside = file_;
    aside += ".damaged";
    std::filesystem::rename(file_, aside, ec);
    Debug::LogWarning("PlayerPrefs: the preference file " + file_.string() +
                      " is damaged; it was set aside and the preferences start empty");
    return;
  }
  values_ = std::move(values);
}

int PlayerPrefsStore::GetInt(const std::string& key, int fallback) {
  Load();
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The stored type must match: no conversion is made, so GetInt on a key set with SetFloat
  // returns the fallback.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float fallback) {
  Load();
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& fallback) {
  Load();
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void PlayerPrefsStore::SetInt(const std::string& key, int value) {
  // Loading first matters: a Load after the write would replace the whole map and lose the new
  // value.
  Load();
  // Replaces whatever was there, even a value of another type. The store turns dirty even when the
  // value is unchanged.
  values_[key] = value;
  dirty_ = true;
}

void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
  Load();
  values_[key] = value;
  dirty_ = true;
}

void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
  Load();
  values_[key] = value;
  dirty_ = true;
}

bool PlayerPrefsStore::HasKey(const std::string& key) {
  Load();
  return values_.count(key) > 0;
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
  Load();
  // Deleting a key that is not there leaves the dirty flag as it was, so it causes no write.
  if (values_.erase(key)) dirty_ = true;
}

void PlayerPrefsStore::DeleteAll() {
  // Marks the store as loaded before it is cleared; otherwise the next getter would read the old
  // values back from the file.
  Load();
  values_.clear();
  dirty_ = true;
}

bool PlayerPrefsStore::Save() {
  // No Load is needed here, since the flag is set only by methods that have already loaded.
  if (!dirty_) return true;
  nlohmann::json doc;
  doc["format"] = kFormat;
  auto& out = doc["values"] = nlohmann::json::object();
  for (auto& [key, value] : values_) {
    nlohmann::json entry;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // These names must match the ones Load compares against.
          entry["type"] = std::is_same_v<V, int> ? "int" : std::is_same_v<V, float> ? "float" : "string";
          if constexpr (std::is_same_v<V, float>)
            entry["value"] = FloatJson(v);
          else
            entry["value"] = v;
        },
        value);
    out[key] = std::move(entry);
  }
  // Write beside the file and move it over, so a crash never leaves half a file.
  std::error_code ec;
  // The error code is not looked at here; if the directory is still missing, opening the temporary
  // file fails below and is logged.
  std::filesystem::create_directories(file_.parent_path(), ec);
  auto temp = file_;
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename, so its buffer is flushed and the file
    // is no longer open when it is moved.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    // Bytes that are not valid UTF-8 become the replacement character; the library's default
    // handler would throw on them.
    f << doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!f.good()) {
      Debug::LogError("PlayerPrefs: cannot write " + temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: cannot replace " + file_.string() + ": " + ec.message());
    return false;
  }
  // Reached only after the rename succeeded. On the failure paths the flag stays set, so the next
  // Save tries again.
  dirty_ = false;
  return true;
}

namespace {
// Asks for the current world on every call, so the facade follows a change of world.
PlayerPrefsStore& P() { return World::Current().prefs(); }
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) { return P().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return P().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return P().GetString(key, fallback);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { P().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { P().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { P().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return P().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { P().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { P().DeleteAll(); }
// Drops the result; a caller that must know whether the write worked uses the store's own Save.
void PlayerPrefs::Save() { P().Save(); }

}  // namespace platform
