/*
 * Looks up the number-suffix settings for the current world, keeping the loader and its cached
 * result together in one world slot, so a change in one world leaves other worlds alone.
 */
#include "framework/utilities/BigNumSetting.h"

#include <utility>

#include "platform/assets/Resources.h"
#include "platform/core/World.h"

namespace Zindle {

namespace {
struct BigNumSettingSlot {
  BigNumSetting::Loader loader;
  std::optional<BigNumSetting> cached;
};

std::optional<BigNumSetting> LoadFromResources(std::string_view name) {
  auto* asset = platform::Resources::Load<BigNumSettingAsset>(name);
  if (asset == nullptr) return std::nullopt;
  // Copies the values out, so the cache does not point into the asset.
  return asset->setting;
}
}  // namespace

int BigNumSetting::GetIndex(char character) const {
  const auto at = words.find(character);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

const BigNumSetting* BigNumSetting::Instance() {
  BigNumSettingSlot& slot = platform::World::Current().Slot<BigNumSettingSlot>();
  if (!slot.cached) slot.cached = slot.loader ? slot.loader(BIGNUM_SETTING) : LoadFromResources(BIGNUM_SETTING);
  return slot.cached ? &*slot.cached : nullptr;
}

void BigNumSetting::SetLoader(Loader loader) {
  BigNumSettingSlot& slot = platform::World::Current().Slot<BigNumSettingSlot>();
  slot.loader = std::move(loader);
  // Destroys the cached object, so a pointer taken earlier from Instance() must not be used after
  // this.
  slot.cached.reset();
}

const BigNumSetting& BigNumSetting::Defaults() {
  static const BigNumSetting defaults;
  return defaults;
}

}  // namespace Zindle
