#include "platform/ui/Mask.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(platform::Mask, "Mask", platform::Component)
