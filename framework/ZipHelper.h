#pragma once
// ZipHelper: packs the files directly inside a folder (no subfolders) into a
// ZIP archive, and unpacks an archive into a folder. Unpacking refuses the
// whole archive, before writing anything, when an entry's path is absolute or
// climbs out of the target ("../x"), and refuses to write through a link that
// leads outside. Every archiver failure comes back as the error.
#include <string>

#include "platform/core/Result.h"

namespace Zindle {

class ZipHelper {
 public:
  static platform::Result<void> Zip(const std::string& zipFileName, const std::string& sourceDirectory);
  static platform::Result<void> UnZip(const std::string& zipFileName, const std::string& targetDirectory);
};

}  // namespace Zindle
