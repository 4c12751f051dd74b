#include "tables/ZindleUserContextClient.h"

#include <memory>

#include "platform/assets/ObjectFields.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"
#include "tables/ZindleUserLocalize.h"

namespace Zindle::Table {
namespace {

struct SoundPlayerState {
  ZindleUserContextClient::SoundPlayer player;
};

}  // namespace

// The context hands the table out as an engine object; it stays read-only for every holder.
platform::Object* ZindleUserContextClient::TableLocalize() {
  return const_cast<::Zindle::Table::TableLocalize*>(TableAccess::GetTableLocalize());
}

ILocalize* ZindleUserContextClient::Localize() {
  if (!localize) localize = std::make_unique<ZindleUserLocalize>();
  return localize.get();
}

void ZindleUserContextClient::OnButtonSound(const std::string& soundKey) {
  const SoundPlayer& player = platform::World::Current().Slot<SoundPlayerState>().player;
  if (player) player(soundKey.empty() ? std::string(kDefaultButtonSound) : soundKey);
}

void ZindleUserContextClient::SetSoundPlayer(SoundPlayer player) {
  platform::World::Current().Slot<SoundPlayerState>().player = std::move(player);
}

}  // namespace Zindle::Table
