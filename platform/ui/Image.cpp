#include "platform/ui/Image.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(platform::Image, "Image", platform::Graphic)
