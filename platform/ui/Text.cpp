#include "platform/ui/Text.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(platform::Text, "Text", platform::Graphic)
