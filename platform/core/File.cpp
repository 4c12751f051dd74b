/*
 * Wraps std::filesystem, streams and POSIX calls so that the file and folder operations report
 * failure through a bool, a Result or an empty value. The plain writers share one stream helper
 * and differ in their open mode. ReplaceAtomically instead uses file descriptors, because it must
 * sync data to disk in a set order. The Path helpers work on the text alone and never touch the
 * disk.
 */
#include "platform/core/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace platform {
namespace fs = std::filesystem;

bool File::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The answer is whether the path is gone afterwards, not whether this call removed it, so a file
// that was never there gives true.
bool File::Delete(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !fs::exists(path, ec);
}

Result<std::vector<uint8_t>> File::ReadAllBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot open " + path.string()};
  // The extra parentheses around the first iterator stop this line from being parsed as a function
  // declaration. Stream buffer iterators also keep white space, which formatted reading would
  // skip.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Error{"cannot read " + path.string()};
  return bytes;
}

Result<std::string> File::ReadAllText(const fs::path& path) {
  auto bytes = ReadAllBytes(path);
  if (!bytes) return bytes.error();
  // Bytes are copied unchanged: no decoding, line-end conversion or removal of a byte order mark.
  return std::string(bytes->begin(), bytes->end());
}

namespace {
Result<void> Write(const fs::path& path, const char* data, size_t size, std::ios::openmode mode) {
  std::ofstream out(path, mode);
  if (!out) return Error{"cannot open " + path.string() + " for writing"};
  out.write(data, static_cast<std::streamsize>(size));
  // Buffered data may only reach the file on close, so the state is tested after it; testing
  // earlier could miss a full disk.
  out.close();
  if (out.fail()) return Error{"cannot write " + path.string()};
  return Ok();
}
}  // namespace

Result<void> File::WriteAllBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  return Write(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
               std::ios::binary | std::ios::out | std::ios::trunc);
}

Result<void> File::WriteAllText(const fs::path& path, std::string_view text) {
  return Write(path, text.data(), text.size(), std::ios::binary | std::ios::out | std::ios::trunc);
}

// Overwrites from offset 0 and keeps whatever lies beyond: 4 bytes written to a 10-byte file leave
// it 10 bytes long.
Result<void> File::WriteAtStart(const fs::path& path, const std::vector<uint8_t>& bytes) {
  auto mode = std::ios::binary | std::ios::in | std::ios::out;
  if (!Exists(path)) mode |= std::ios::trunc;  // in|out alone does not create
  return Write(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), mode);
}

namespace {
// Every byte out to the file and onto the disk.
bool WriteAndSync(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may accept only part of the data, so the loop goes on from what was taken: after
    // 4096 of 10000 bytes, the next call offers 5904.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0;
}
}  // namespace

Result<void> File::ReplaceAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::path temp = path;
  // The temporary file sits beside the target, since a rename cannot cross file systems. "a.json"
  // is prepared as "a.json.tmp", and a leftover of that name is truncated.
  temp += ".tmp";
  // The new bytes reach the disk before the move: after a crash the path
  // holds the old file or the new one, never an empty or partial one.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Error{"cannot open " + temp.string() + " for writing"};
  bool written = WriteAndSync(fd, bytes);
  // The close comes first in the expression so that the descriptor is released even after a failed
  // write.
  written = ::close(fd) == 0 && written;
  std::error_code ec;
  if (written) fs::rename(temp, path, ec);
  if (!written || ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Error{written ? "cannot replace " + path.string() : "cannot write " + temp.string()};
  }
  // The move itself is kept by the folder's entry.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  // Syncing the folder comes after the rename has taken effect, so its outcome does not change the
  // result.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Ok();
}

bool Directory::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

Result<void> Directory::Create(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return Error{"cannot create " + path.string() + ": " + ec.message()};
  return Ok();
}

// Without recursive, a folder that still has entries is an error. A path that does not exist
// counts as deleted in both modes.
Result<void> Directory::Delete(const fs::path& path, bool recursive) {
  std::error_code ec;
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) return Error{"cannot delete " + path.string() + ": " + ec.message()};
  return Ok();
}

fs::path Directory::GetCurrentDirectory() {
  std::error_code ec;
  return fs::current_path(ec);
}

// Lists regular files directly inside the folder, without descending. Directory iteration has no
// specified order, so the sort makes the result repeatable; a folder that cannot be opened gives
// an empty list.
std::vector<fs::path> Directory::GetFiles(const fs::path& path) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) out.push_back(it->path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) { return fs::path(path).stem().string(); }
std::string Path::GetFileName(std::string_view path) { return fs::path(path).filename().string(); }
// The dot is part of the extension: "a/b.tar.gz" gives ".gz", while its stem is "b.tar". A name
// such as ".profile" has no extension.
std::string Path::GetExtension(std::string_view path) { return fs::path(path).extension().string(); }
std::string Path::GetDirectoryName(std::string_view path) { return fs::path(path).parent_path().string(); }
// An absolute b replaces a: "data" with "x" gives "data/x", but with "/x" gives "/x".
std::string Path::Combine(std::string_view a, std::string_view b) { return (fs::path(a) / fs::path(b)).string(); }

}  // namespace platform
