#pragma once
// Writes generated source files into one target folder and nowhere else: a file name must be a plain
// name (no folder part, no link at its place), every name is checked before anything is written, and
// each file is replaced atomically. A file made with overwrite off is written only while it is missing.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace Zindle {

struct GeneratedFile {
  std::string fileName;  // a plain file name inside the target folder
  std::string text;
  bool overwrite = true;  // false: made once, then left to hand edits
};

enum class WriteOutcome { Written, Unchanged, Kept };

struct WrittenFile {
  std::string fileName;
  WriteOutcome outcome = WriteOutcome::Written;
};

struct CodeGenWriter {
  // Creates the folder when missing.
  static platform::Result<std::vector<WrittenFile>> Write(const std::filesystem::path& folder,
                                                          const std::vector<GeneratedFile>& files);
  // What a Write would change: the overwritten files whose text differs or that are missing, and the
  // made-once files that are missing. Nothing is written.
  static platform::Result<std::vector<std::string>> Differences(const std::filesystem::path& folder,
                                                                const std::vector<GeneratedFile>& files);
  static bool IsPlainFileName(const std::string& name);
};

}  // namespace Zindle
