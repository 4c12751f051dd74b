#pragma once
// ProtectedStore: secrets at rest sealed with AES-256-GCM under a random key in
// the world's data directory ("ZindleProtected.key", 0600, made on first use).
// Sealed text is "zps1:" + base64; a wrong key or a changed byte is an error.
// It never writes the clear text to a file or the log.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Zindle {

class ProtectedStore {
 public:
  static constexpr const char* KEY_FILE = "ZindleProtected.key";
  static constexpr std::string_view TEXT_PREFIX = "zps1:";

  static platform::Result<std::vector<uint8_t>> ProtectBytes(std::string_view plain);
  static platform::Result<std::string> UnprotectBytes(const std::vector<uint8_t>& sealed);

  static platform::Result<std::string> Protect(std::string_view plain);
  static platform::Result<std::string> Unprotect(std::string_view text);
  // Starts with TEXT_PREFIX (says nothing about whether it opens).
  static bool IsProtected(std::string_view text);

  static std::filesystem::path KeyPath();
};

}  // namespace Zindle
