#pragma once
// LocalSave: one object kept as a versioned file in the persistent data folder:
// LEB128 byte length + UTF-8 text, twice (version, pretty JSON); readers stop
// after the JSON. Open answers true only for a readable file of the expected
// version, else deletes it. Saves go to a new file moved over the old one.
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"

namespace Zindle {

class LocalSave {
 public:
  static constexpr const char* LOG_PREFIX = "[Zindle LocalSave]";

  LocalSave() = default;
  virtual ~LocalSave() = default;

  const std::string& version() const { return version_; }
  const std::string& filename() const { return filename_; }
  const std::string& fullPath() const { return fullPath_; }
  bool isEncryption() const { return isEncryption_; }

  virtual bool Open(const std::string& filename, const std::string& version, bool isEncryption);
  void Init(const std::string& filename, const std::string& version, bool isEncryption);
  // The stored version equals version(), character for character.
  virtual bool CheckVersion();

  // The version text of the file; "" when it is absent or unreadable.
  std::string LoadVersion() const;
  static std::string LoadVersion(const std::string& path);
  // The JSON text of the file; "" when it is absent or unreadable.
  static std::string LoadData(const std::string& path);

  // Writes version() and `data` as a new file moved over the old one.
  platform::Result<void> SaveFile(std::string_view data);

  template <class T>
  platform::Result<void> Save(const T& t) {
    std::string json = platform::ToJson(t, true);
    return isEncryption_ ? SaveEncrypt(json) : SaveFile(json);
  }
  // A new T read from the stored JSON; an error when it is absent or not a T.
  template <class T>
  platform::Result<T> Load() {
    return platform::FromJson<T>(isEncryption_ ? LoadDecrypt() : LoadData(fullPath_));
  }

  bool IsFileExist() const;
  void DeleteData();
  static void DeleteFile(const std::string& path);

  template <class... Args>
  static void LogE(std::string_view text, const Args&... args) {
    Write(platform::LogType::Error, text, args...);
  }
  template <class... Args>
  static void LogI(std::string_view text, const Args&... args) {
    Write(platform::LogType::Log, text, args...);
  }
  template <class... Args>
  static void LogW(std::string_view text, const Args&... args) {
    Write(platform::LogType::Warning, text, args...);
  }

  // The hooks of Save<T> / Load<T> with the encryption flag set; the JSON
  // text goes through them. Here they store it as SaveFile / LoadData do.
  virtual platform::Result<void> SaveEncrypt(std::string_view json);
  virtual std::string LoadDecrypt();
  // The persistent data folder, "/", filename.
  virtual std::string MakeFullPath(const std::string& filename);

 private:
  template <class... Args>
  static void Write(platform::LogType type, std::string_view text, const Args&... args) {
    std::string line = std::string(LOG_PREFIX) + " ";
    if constexpr (sizeof...(Args) == 0) {
      platform::Debug::Write(type, line.append(text));
    } else {
      platform::Debug::LogFormat(type, line.append(text), args...);
    }
  }

  std::string version_;
  std::string filename_;
  std::string fullPath_;
  bool isEncryption_ = false;
};

}  // namespace Zindle
