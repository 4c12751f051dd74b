#include "framework/save/LocalSave.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/File.h"

namespace Zindle {

namespace {

struct Fields {
  std::string version;
  std::string data;
};

void WriteLength(std::vector<uint8_t>& out, std::size_t length) {
  do {
    uint8_t byte = length & 0x7F;
    length >>= 7;
    if (length != 0) byte |= 0x80;
    out.push_back(byte);
  } while (length != 0);
}

void WriteText(std::vector<uint8_t>& out, std::string_view text) {
  WriteLength(out, text.size());
  out.insert(out.end(), text.begin(), text.end());
}

// A length-prefixed text at `at`; nullopt when the prefix or the text runs
// past the end, or the prefix is longer than a 32-bit length needs.
std::optional<std::string> ReadText(const std::vector<uint8_t>& bytes, std::size_t& at) {
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28 || at >= bytes.size()) return std::nullopt;
    uint8_t byte = bytes[at++];
    length |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (length > bytes.size() - at) return std::nullopt;
  std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
  at += length;
  return text;
}

// Both texts of the file; whatever follows them is ignored.
std::optional<Fields> ReadFields(const std::string& path) {
  if (!platform::File::Exists(path)) return std::nullopt;
  auto bytes = platform::File::ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  std::size_t at = 0;
  auto version = ReadText(*bytes, at);
  if (!version) return std::nullopt;
  auto data = ReadText(*bytes, at);
  if (!data) return std::nullopt;
  return Fields{std::move(*version), std::move(*data)};
}

// Only the version: a reader of field 2 needs no complete field 4.
std::string ReadVersion(const std::string& path) {
  if (!platform::File::Exists(path)) return {};
  auto bytes = platform::File::ReadAllBytes(path);
  if (!bytes) return {};
  std::size_t at = 0;
  return ReadText(*bytes, at).value_or(std::string());
}

}  // namespace

bool LocalSave::Open(const std::string& filename, const std::string& version, bool isEncryption) {
  Init(filename, version, isEncryption);
  if (IsFileExist()) {
    auto fields = ReadFields(fullPath_);
    // A cut or garbage file is thrown away like a stale one: the caller
    // starts from defaults instead of reading half a record.
    if (!fields || !platform::ParseJson(fields->data)) {
      LogW("{0} is damaged; starting from defaults", filename_);
    } else if (CheckVersion()) {
      return true;
    }
  }
  DeleteData();
  return false;
}

void LocalSave::Init(const std::string& filename, const std::string& version, bool isEncryption) {
  filename_ = filename;
  version_ = version;
  isEncryption_ = isEncryption;
  fullPath_ = MakeFullPath(filename);
}

bool LocalSave::CheckVersion() { return LoadVersion() == version_; }

std::string LocalSave::LoadVersion() const { return LoadVersion(fullPath_); }

std::string LocalSave::LoadVersion(const std::string& path) { return ReadVersion(path); }

std::string LocalSave::LoadData(const std::string& path) {
  auto fields = ReadFields(path);
  return fields ? std::move(fields->data) : std::string();
}

platform::Result<void> LocalSave::SaveFile(std::string_view data) {
  std::vector<uint8_t> bytes;
  bytes.reserve(version_.size() + data.size() + 10);
  WriteText(bytes, version_);
  WriteText(bytes, data);
  // A new file moved over the old one: a crash mid-write keeps the old save.
  return platform::File::ReplaceAtomically(fullPath_, bytes);
}

platform::Result<void> LocalSave::SaveEncrypt(std::string_view json) { return SaveFile(json); }

std::string LocalSave::LoadDecrypt() { return LoadData(fullPath_); }

bool LocalSave::IsFileExist() const { return platform::File::Exists(fullPath_); }

void LocalSave::DeleteData() { DeleteFile(fullPath_); }

void LocalSave::DeleteFile(const std::string& path) {
  if (platform::File::Exists(path)) platform::File::Delete(path);
}

std::string LocalSave::MakeFullPath(const std::string& filename) {
  return platform::Application::persistentDataPath() + "/" + filename;
}

}  // namespace Zindle
