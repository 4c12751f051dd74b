#include "framework/settings/ZindleUserContextAdmin.h"

#include "framework/localisation/ZindleLocalizationSource.h"
#include "framework/localisation/ZindleLocalize.h"
#include "platform/assets/ObjectFields.h"

ZREGISTER_TYPE(Zindle::ZindleUserContext, "Zindle.ZindleUserContext", platform::ScriptableObject)
ZREGISTER_OBJECT_TYPE(Zindle::ZindleUserContextAdmin, "Zindle.ZindleUserContextAdmin", Zindle::ZindleUserContext)

namespace Zindle {

platform::Object* ZindleUserContextAdmin::TableLocalize() { return ZindleLocalizationSource::Table(); }

ILocalize* ZindleUserContextAdmin::Localize() {
  if (!localize) localize = std::make_unique<ZindleLocalize>();
  return localize.get();
}

void ZindleUserContextAdmin::OnButtonSound(const std::string&) {}

}  // namespace Zindle
