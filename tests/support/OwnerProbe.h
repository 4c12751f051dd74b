#pragma once
// An engine object that owns callbacks in the owner-bound tests. Its callbacks
// write through its own fields, so one that ran after the object was freed
// would read freed memory (AddressSanitizer stops there) and, in a plain
// build, show up in the test's log.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace test {

class OwnerProbe : public platform::Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label = "probe";

  void Note(const std::string& what) { log->push_back(label + ": " + what); }
  void OnPing() { Note("ping"); }
};

// A probe on an object of its own in the current world.
inline OwnerProbe* MakeOwnerProbe(std::vector<std::string>& log, std::string label = "probe") {
  auto* probe = platform::GameObject::Create(label)->AddComponent<OwnerProbe>();
  probe->log = &log;
  probe->label = std::move(label);
  return probe;
}

// Between frames the object and its components are freed at once.
inline void FreeOwnerProbe(OwnerProbe* probe) { platform::DestroyImmediate(probe->gameObject()); }

}  // namespace test
