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

platform::Object* ZindleUserContextClient::TableLocalize() { return TableAccess::GetTableLocalize(); }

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

ZREGISTER_OBJECT_TYPE(ZindleUserContextClient, "Zindle.Table.ZindleUserContextClient", ZindleUserContext)

}  // namespace Zindle::Table
