#pragma once
// ZipHelper: packs the files directly in a folder into a ZIP archive, and
// unpacks one. An entry whose path is absolute or climbs out ("../x") refuses
// the whole archive before anything is written; a link leading out of the
// target stops the unpacking there. Archiver failures come back as the error.
#include <string>

#include "platform/core/Result.h"

namespace Zindle {

class ZipHelper {
 public:
  static platform::Result<void> Zip(const std::string& zipFileName, const std::string& sourceDirectory);
  static platform::Result<void> UnZip(const std::string& zipFileName, const std::string& targetDirectory);
};

}  // namespace Zindle
