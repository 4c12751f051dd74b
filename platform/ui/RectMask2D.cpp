#include "platform/ui/RectMask2D.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(platform::RectMask2D, "RectMask2D", platform::Component)
