#pragma once
// The device's key-value preference store. One store per world, kept as a
// file in the world's data directory; unset keys read their default (0 or "").
// A damaged file is reported, set aside and replaced by an empty store; a
// damaged entry is reported and left out, the others kept. NaN and infinite
// floats are kept as text, so they read back.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

class PlayerPrefsStore {
 public:
  explicit PlayerPrefsStore(std::filesystem::path file);

  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0.0f);
  std::string GetString(const std::string& key, const std::string& fallback = "");
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the store if anything changed since the last save; false when the
  // file cannot be written (the error is logged).
  bool Save();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool loaded_ = false;
  bool dirty_ = false;
};

// The engine-style static facade on the current world's store.
struct PlayerPrefs {
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace platform
