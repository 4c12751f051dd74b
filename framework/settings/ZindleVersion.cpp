/*
 * Keeps one version record per world, parsed from a text asset on first use and changed only in
 * memory by SetVersion.
 */
#include "framework/settings/ZindleVersion.h"

#include <optional>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Zindle {

namespace {
struct VersionSlot {
  std::optional<ZindleVersion> instance;
};
}  // namespace

ZindleVersion& ZindleVersion::Instance() {
  auto& slot = platform::World::Current().Slot<VersionSlot>();
  if (!slot.instance) {
    if (auto* text = platform::Resources::Load<platform::TextAsset>("zindle_version")) {
      auto read = platform::FromJson<ZindleVersion>(text->text());
      if (read) {
        slot.instance = std::move(*read);
      } else {
        platform::Debug::LogWarning("[Zindle Version] zindle_version: " + read.message());
      }
    }
    // A missing or unreadable asset stores the default record too, so it is not read again in this
    // world.
    if (!slot.instance) slot.instance = ZindleVersion{};
  }
  return *slot.instance;
}

void ZindleVersion::SetVersion(int first, int middle, int last) {
  ZindleVersion& version = Instance();
  // 1.2.3 gives 102003. Codes stay distinct only while middle is below 100 and last below 1000:
  // 1.100.0 and 2.0.0 both give 200000.
  version.versionCode = first * 100000 + middle * 1000 + last;
  version.versionName = std::to_string(first) + "." + std::to_string(middle) + "." + std::to_string(last);
}

}  // namespace Zindle
