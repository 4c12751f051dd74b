#pragma once
// File and folder calls the game makes on the persistent data folder. Every
// call answers a value or an error; none throws. Paths are plain filesystem
// paths; callers build them under Application::persistentDataPath().
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace platform {

struct File {
  static bool Exists(const std::filesystem::path& path);
  // True when the file is gone afterwards (also when it never existed).
  static bool Delete(const std::filesystem::path& path);
  static Result<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
  static Result<std::string> ReadAllText(const std::filesystem::path& path);
  // Creates or truncates, then writes; the stream is closed on every path.
  static Result<void> WriteAllBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
  static Result<void> WriteAllText(const std::filesystem::path& path, std::string_view text);
  // Writes at offset 0 of an existing or new file WITHOUT truncating it: bytes
  // past the new data stay. Kept for formats that rely on it; prefer
  // WriteAllBytes or ReplaceAtomically.
  static Result<void> WriteAtStart(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
  // Writes a sibling temporary file, flushes it to the disk and moves it over
  // `path`, so a crash mid-write never leaves the only copy damaged, and a
  // reader sees the old file or the new one whole. On failure the old file
  // stays and the temporary one is removed.
  static Result<void> ReplaceAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
};

struct Directory {
  static bool Exists(const std::filesystem::path& path);
  static Result<void> Create(const std::filesystem::path& path);
  static Result<void> Delete(const std::filesystem::path& path, bool recursive);
  static std::filesystem::path GetCurrentDirectory();
  static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path);
};

struct Path {
  static std::string GetFileNameWithoutExtension(std::string_view path);
  static std::string GetFileName(std::string_view path);
  static std::string GetExtension(std::string_view path);
  static std::string GetDirectoryName(std::string_view path);
  static std::string Combine(std::string_view a, std::string_view b);
};

}  // namespace platform
