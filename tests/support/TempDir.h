#pragma once
// A fresh, private temporary folder (made with mkdtemp, so no other user can
// have placed it), removed with everything in it when this goes, unless it
// was asked to stay. Throws std::system_error when the folder cannot be made.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test {

class TempDir {
 public:
  // `prefix` names the folder for whoever finds it kept; letters, digits, '-'
  // and '_' are used as they are, anything else becomes '_'.
  explicit TempDir(std::string_view prefix = "zindle-test") {
    std::string name;
    for (char c : prefix) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = buffer.data();
  }
  ~TempDir() {
    if (keep_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Keep(bool keep = true) { keep_ = keep; }
  bool kept() const { return keep_; }

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

}  // namespace test
