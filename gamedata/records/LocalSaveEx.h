#pragma once
// LocalSaveEx: the game's local save file: the framework's container at the
// persistent data folder, "/", the file name. A file of the right version is
// opened even when its body is damaged, so that its reader can keep it aside
// (SetAside) instead of having it deleted and then overwritten; a file of
// another version is deleted as the framework does.
#include <string>

#include "framework/save/LocalSave.h"

class LocalSaveEx : public Zindle::LocalSave {
 public:
  static constexpr const char* DamagedSuffix = ".damaged";

  bool Open(const std::string& filename, const std::string& version, bool isEncryption) override;
  // Moves the file to its name + ".damaged" (replacing an older one there),
  // with an error line naming `reason`; false when it could not be moved.
  bool SetAside(const std::string& reason);
  std::string DamagedPath() const { return fullPath() + DamagedSuffix; }
};
