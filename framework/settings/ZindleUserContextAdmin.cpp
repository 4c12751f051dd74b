/*
 * Supplies the framework's own localisation table and localiser, and ignores button sounds.
 */
#include "framework/settings/ZindleUserContextAdmin.h"

#include "framework/localisation/ZindleLocalizationSource.h"
#include "framework/localisation/ZindleLocalize.h"

namespace Zindle {

platform::Object* ZindleUserContextAdmin::TableLocalize() { return ZindleLocalizationSource::Table(); }

ILocalize* ZindleUserContextAdmin::Localize() {
  // Made once and then reused; the context keeps ownership of it.
  if (!localize) localize = std::make_unique<ZindleLocalize>();
  return localize.get();
}

void ZindleUserContextAdmin::OnButtonSound(const std::string&) {}

}  // namespace Zindle
