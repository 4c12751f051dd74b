#pragma once
// ZipHelper: packs the files directly in a folder into a ZIP archive, and
// unpacks one. An entry whose path is absolute or climbs out ("../x") refuses
// the whole archive before anything is written; a link leading out of the
// target stops the unpacking there. Archiver failures come back as the error.
// Unpacking stops once it has written maxBytes, whatever sizes the archive
// claims; an entry that fails (the cap, its checksum, a write) is removed,
// never left half-written, and the entries before it stay.
#include <cstdint>
#include <string>

#include "platform/core/Result.h"

namespace Zindle {

class ZipHelper {
 public:
  static platform::Result<void> Zip(const std::string& zipFileName, const std::string& sourceDirectory);
  static constexpr uint64_t kDefaultMaxUnZipBytes = 256ull * 1024 * 1024;
  static platform::Result<void> UnZip(const std::string& zipFileName, const std::string& targetDirectory,
                                      uint64_t maxBytes = kDefaultMaxUnZipBytes);
};

}  // namespace Zindle
