/*
 * Looks up suffix letters and keeps one loader and one loaded setting per world.
 */
#include "framework/BigNumSetting.h"

#include <utility>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct BigNumSettingSlot {
  BigNumSetting::Loader loader;
  std::optional<BigNumSetting> cached;
};
}  // namespace

// Case matters: with the default words 'c' gives 2 and 'C' gives -1.
int BigNumSetting::GetIndex(char character) const {
  const auto at = words.find(character);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

const BigNumSetting* BigNumSetting::Instance() {
  BigNumSettingSlot& slot = platform::World::Current().Slot<BigNumSettingSlot>();
  if (!slot.cached && slot.loader) slot.cached = slot.loader(BIGNUM_SETTING);
  // The pointer leads into the world's slot, so it must not be kept across SetLoader, which
  // destroys the cached value.
  return slot.cached ? &*slot.cached : nullptr;
}

void BigNumSetting::SetLoader(Loader loader) {
  BigNumSettingSlot& slot = platform::World::Current().Slot<BigNumSettingSlot>();
  slot.loader = std::move(loader);
  slot.cached.reset();
}

const BigNumSetting& BigNumSetting::Defaults() {
  static const BigNumSetting defaults;
  return defaults;
}

}  // namespace Zindle
