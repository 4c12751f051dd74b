#include "tables/authoring/ZindleUserReciever.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle {

ZREGISTER_OBJECT_TYPE(ZindleUserReciever, "Zindle.ZindleUserReciever", platform::ScriptableObject)

}  // namespace Zindle
