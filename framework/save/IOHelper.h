#pragma once
// IOHelper: one object per file, kept in the binary object store's format
// (BinaryFormatter) under "<directory>/<name>.txt" names. A missing file
// loads as false with the target untouched; a damaged file or another type's
// object is an error, the target untouched too. Secret fields are sealed.
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialisation/BinaryFormatter.h"
#include "platform/core/File.h"
#include "platform/core/Result.h"

namespace Zindle {

enum class ePathType : int { ResourceSprite = 0, ResourceFont = 1 };

class IOHelper {
 public:
  static constexpr const char* slash = "/";
  static constexpr const char* dot = ".";
  static constexpr const char* extension = "txt";

  IOHelper() = default;

  // path + "/" + fileName + ".txt".
  static std::string GetFileFullPath(std::string_view path, std::string_view fileName);
  static std::string GetFileFullPath(ePathType pathType, std::string_view fileName);
  // "Level" for both resource types; the persistent data folder for any other value.
  static std::string GetDirectoryPath(ePathType pathType);

  static bool IsExist(const std::string& fullPath);
  static void DeleteData(const std::string& fullPath);
  static void DeleteData(std::string_view path, std::string_view name);
  static void DeleteData(ePathType pathType, std::string_view name);

  template <class T>
  static platform::Result<bool> LoadFile(const std::string& fullPath, T& t) {
    if (!IsExist(fullPath)) return false;
    auto bytes = platform::File::ReadAllBytes(fullPath);
    if (!bytes) return bytes.error();
    auto value = BinaryFormatter::Deserialize<T>(*bytes);
    if (!value) return platform::Error{fullPath + ": " + value.message()};
    t = std::move(*value);
    return true;
  }
  template <class T>
  static platform::Result<bool> LoadFile(std::string_view path, std::string_view name, T& t) {
    return LoadFile(GetFileFullPath(path, name), t);
  }
  template <class T>
  static platform::Result<bool> LoadFile(ePathType pathType, std::string_view name, T& t) {
    return LoadFile(GetFileFullPath(pathType, name), t);
  }

  // Creates or empties the file and writes t into it.
  template <class T>
  static platform::Result<void> SaveFile(const std::string& fullPath, const T& t) {
    auto bytes = BinaryFormatter::Serialize(t);
    if (!bytes) return platform::Error{fullPath + ": " + bytes.message()};
    return platform::File::WriteAllBytes(fullPath, *bytes);
  }
  template <class T>
  static platform::Result<void> SaveFile(std::string_view path, std::string_view name, const T& t) {
    return SaveFile(GetFileFullPath(path, name), t);
  }
  template <class T>
  static platform::Result<void> SaveFile(ePathType pathType, std::string_view name, const T& t) {
    return SaveFile(GetFileFullPath(pathType, name), t);
  }
};

}  // namespace Zindle
