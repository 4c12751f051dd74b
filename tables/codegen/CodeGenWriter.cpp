/*
 * Puts generated files into one folder, or reports which of them differ from what is there. Write
 * and Differences both pass the whole list through Targets first, so a bad name, a duplicate or a
 * link is refused before any file is touched. The paths come back in the order of the input, which
 * lets both loops pair file and target by index. Write then settles each file as kept, unchanged
 * or written.
 */
#include "tables/codegen/CodeGenWriter.h"

#include <set>

#include "platform/core/File.h"

namespace Zindle {

namespace fs = std::filesystem;

namespace {

// The folder's real path and every target checked, before anything is written.
platform::Result<std::vector<fs::path>> Targets(const fs::path& folder, const std::vector<GeneratedFile>& files) {
  std::error_code ec;
  // The weak form accepts a folder that does not exist yet, which Differences needs because it
  // creates nothing.
  const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return platform::Error{"cannot resolve the folder " + folder.string() + ": " + ec.message()};
  std::set<std::string> seen;
  std::vector<fs::path> targets;
  for (const GeneratedFile& file : files) {
    if (!CodeGenWriter::IsPlainFileName(file.fileName)) {
      return platform::Error{"\"" + file.fileName + "\" is not a plain file name; nothing was written"};
    }
    if (!seen.insert(file.fileName).second) {
      return platform::Error{"the file " + file.fileName + " is generated twice; nothing was written"};
    }
    fs::path target = root / file.fileName;
    // symlink_status looks at the link itself, so a dangling link is refused too, while a missing
    // file passes.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
      return platform::Error{target.string() + " is a link; generated files are never written through links"};
    }
    targets.push_back(std::move(target));
  }
  return targets;
}

}  // namespace

bool CodeGenWriter::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is given explicitly because the set ends in a zero byte, which a plain C string
  // would drop.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

platform::Result<std::vector<WrittenFile>> CodeGenWriter::Write(const fs::path& folder,
                                                                const std::vector<GeneratedFile>& files) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return platform::Error{"cannot create " + folder.string() + ": " + ec.message()};
  platform::Result<std::vector<fs::path>> targets = Targets(folder, files);
  if (!targets) return targets.error();
  std::vector<WrittenFile> out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const GeneratedFile& file = files[i];
    const fs::path& target = (*targets)[i];
    const bool exists = fs::exists(fs::symlink_status(target, ec));
    // A file made once is kept whatever it contains; its text is not even compared.
    if (exists && !file.overwrite) {
      out.push_back({file.fileName, WriteOutcome::Kept});
      continue;
    }
    if (exists) {
      platform::Result<std::string> current = platform::File::ReadAllText(target);
      // Equal text skips the write, leaving the file's timestamp alone. A failed read falls
      // through to the replacement.
      if (current && *current == file.text) {
        out.push_back({file.fileName, WriteOutcome::Unchanged});
        continue;
      }
    }
    platform::Result<void> written =
        platform::File::ReplaceAtomically(target, std::vector<uint8_t>(file.text.begin(), file.text.end()));
    // Stops at the first failure; files replaced earlier in the loop stay replaced.
    if (!written) return written.error();
    out.push_back({file.fileName, WriteOutcome::Written});
  }
  return out;
}

platform::Result<std::vector<std::string>> CodeGenWriter::Differences(const fs::path& folder,
                                                                      const std::vector<GeneratedFile>& files) {
  platform::Result<std::vector<fs::path>> targets = Targets(folder, files);
  if (!targets) return targets.error();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    platform::Result<std::string> current = platform::File::ReadAllText((*targets)[i]);
    // A file that cannot be read, or is missing, counts as different whatever its overwrite flag.
    // A made-once file that was edited by hand does not.
    if (!current || (files[i].overwrite && *current != files[i].text)) out.push_back(files[i].fileName);
  }
  return out;
}

}  // namespace Zindle
