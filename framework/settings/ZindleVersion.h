#pragma once
// ZindleVersion: the framework's version stamp, read once per world from the
// text asset "zindle_version" ({"versionCode": n, "versionName": "a.b.c"});
// code 0 and no name while the asset is missing or unreadable.
#include <string>

#include "platform/core/Class.h"

namespace Zindle {

struct ZindleVersion {
  int versionCode = 0;
  std::string versionName;

  // The current world's cached record, read on first use.
  static ZindleVersion& Instance();
  static int VersionCode() { return Instance().versionCode; }
  static std::string VersionName() { return Instance().versionName; }
  // first * 100000 + middle * 1000 + last, and "first.middle.last".
  static void SetVersion(int first, int middle, int last);
};
ZCLASS(ZindleVersion, FIELDS(versionCode, versionName))

}  // namespace Zindle
