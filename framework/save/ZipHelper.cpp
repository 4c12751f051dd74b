/*
 * Packs a folder's files into an archive and unpacks archives under a byte limit, using libzip.
 * Unpacking runs in two passes: the first turns entry names into checked relative paths, the
 * second prepares each folder and streams the contents. Destination judges the name alone, while
 * PrepareFolders judges what is on disk, links included. Each failure path releases the archive
 * handle before returning.
 */
#include "framework/save/ZipHelper.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace Zindle {

namespace fs = std::filesystem;

namespace {

platform::Error ArchiveError(const std::string& zipFileName, zip_t* archive) {
  return platform::Error{zipFileName + ": " + zip_strerror(archive)};
}

// A failed open yields no archive handle to ask, only a code, so a temporary error object turns it
// into text.
platform::Error OpenError(const std::string& zipFileName, int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  platform::Error result{zipFileName + ": " + zip_error_strerror(&error)};
  zip_error_fini(&error);
  return result;
}

// The entry's place below the target, or empty when it would leave it.
fs::path Destination(const std::string& name) {
  if (name.empty() || name.front() == '/') return {};
  // Normalising first lets harmless detours through: "a/../b.txt" becomes "b.txt", while
  // "a/../../b.txt" becomes "../b.txt" and is refused below.
  fs::path relative = fs::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  for (const fs::path& part : relative) {
    if (part == "..") return {};
  }
  return relative;
}

bool Within(const fs::path& path, const fs::path& root) {
  // Compares whole path components, not characters: "/t/out2" seen from "/t/out" is "../out2" and
  // so outside, though it shares the prefix.
  fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

// The folders to `file` exist and none leads outside the target through a
// link; `file` itself is no link.
platform::Result<void> PrepareFolders(const fs::path& root, const fs::path& file, bool isFolder) {
  std::error_code ec;
  const fs::path folder = isFolder ? file : file.parent_path();
  fs::create_directories(folder, ec);
  if (ec) return platform::Error{"cannot create " + folder.string()};
  // Resolves links, so a folder name that looks local but points elsewhere shows its real place.
  fs::path real = fs::canonical(folder, ec);
  if (ec || (real != root && !Within(real, root))) {
    return platform::Error{"refused " + file.string() + ": it leads outside " + root.string()};
  }
  // Opening the output would follow a link here and truncate the file it points to.
  if (!isFolder && fs::is_symlink(fs::symlink_status(file, ec))) {
    return platform::Error{"refused " + file.string() + ": a link is in its place"};
  }
  return platform::Ok();
}

}  // namespace

platform::Result<void> ZipHelper::Zip(const std::string& zipFileName, const std::string& sourceDirectory) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceDirectory, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  if (ec) return platform::Error{"cannot list " + sourceDirectory};
  // Directory order is unspecified; sorting gives the entries a repeatable order.
  std::sort(files.begin(), files.end());

  int code = 0;
  zip_t* archive = zip_open(zipFileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) return OpenError(zipFileName, code);
  for (const fs::path& file : files) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (source == nullptr) {
      platform::Error error = ArchiveError(zipFileName, archive);
      zip_discard(archive);
      return error;
    }
    // On success the archive takes over the source; on failure it still belongs to this function
    // and must be freed.
    if (zip_file_add(archive, file.filename().c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      platform::Error error = ArchiveError(zipFileName, archive);
      zip_discard(archive);
      return error;
    }
  }
  // The archive is written out here, and source files are read now, so their read errors appear at
  // this point. A failed close leaves the handle open, hence the discard.
  if (zip_close(archive) != 0) {
    platform::Error error = ArchiveError(zipFileName, archive);
    zip_discard(archive);
    return error;
  }
  return platform::Ok();
}

platform::Result<void> ZipHelper::UnZip(const std::string& zipFileName, const std::string& targetDirectory,
                                        uint64_t maxBytes) {
  int code = 0;
  zip_t* archive = zip_open(zipFileName.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) return OpenError(zipFileName, code);
  // Discarding suits a read-only archive, as there are no changes to write, and covers each return
  // below.
  std::unique_ptr<zip_t, decltype(&zip_discard)> closer(archive, &zip_discard);

  const zip_int64_t count = zip_get_num_entries(archive, 0);
  struct Item {
    zip_uint64_t index;
    fs::path relative;
    bool isFolder;
  };
  std::vector<Item> items;
  // Every name is checked before anything is written.
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (raw == nullptr) return ArchiveError(zipFileName, archive);
    std::string name(raw);
    fs::path relative = Destination(name);
    // A name that normalises to the target itself is skipped if it ends in a slash and refused
    // otherwise.
    if (relative.empty() || relative == ".") {
      if (!name.empty() && name.back() == '/' && relative == ".") continue;  // "./" itself
      return platform::Error{zipFileName + ": refused entry \"" + name + "\": its path leaves the target folder"};
    }
    items.push_back({static_cast<zip_uint64_t>(i), relative, name.back() == '/'});
  }

  std::error_code ec;
  fs::create_directories(targetDirectory, ec);
  // PrepareFolders compares canonical paths, so the root must be canonical too; otherwise a link
  // in the target's own path would make each entry look outside.
  const fs::path root = fs::canonical(targetDirectory, ec);
  if (ec) return platform::Error{"cannot create " + targetDirectory};
  std::vector<char> buffer(64 * 1024);
  // Running total over all entries: the limit applies to the whole archive, not to one file.
  uint64_t written = 0;
  for (const Item& item : items) {
    const fs::path out = root / item.relative;
    if (auto ready = PrepareFolders(root, out, item.isFolder); !ready) {
      return platform::Error{zipFileName + ": " + ready.message()};
    }
    if (item.isFolder) continue;
    zip_file_t* entry = zip_fopen_index(archive, item.index, 0);
    if (entry == nullptr) return ArchiveError(zipFileName, archive);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    bool ok = static_cast<bool>(file);
    bool overCap = false;
    zip_int64_t got = 0;
    while (ok && (got = zip_fread(entry, buffer.data(), buffer.size())) > 0) {
      // Subtracting avoids an overflow in the sum, and written never exceeds maxBytes, so the
      // difference cannot wrap. With a limit of 100 and 90 written, a block of 20 exceeds the
      // remaining 10 and is not written.
      if (static_cast<uint64_t>(got) > maxBytes - written) {
        overCap = true;
        break;
      }
      written += static_cast<uint64_t>(got);
      file.write(buffer.data(), got);
      ok = static_cast<bool>(file);
    }
    // The message belongs to the entry handle, so it is copied before the handle is closed.
    std::string entryError = got < 0 ? zip_file_strerror(entry) : "";
    zip_fclose(entry);
    // Closing flushes buffered data, so a full disk may show only now.
    file.close();
    ok = ok && !file.fail();
    if (got < 0 || overCap || !ok) {
      // Nothing half-written stays behind.
      std::error_code removed;
      // Uses its own error code, so a failed removal does not replace the error reported below.
      fs::remove(out, removed);
      if (overCap) {
        return platform::Error{zipFileName + ": refused " + item.relative.string() + ": unpacking would pass " +
                               std::to_string(maxBytes) + " bytes"};
      }
      if (got < 0) return platform::Error{zipFileName + ": " + item.relative.string() + ": " + entryError};
      return platform::Error{"cannot write " + out.string()};
    }
  }
  return platform::Ok();
}

}  // namespace Zindle
