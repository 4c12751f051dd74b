#include "platform/render/SpriteRenderer.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(platform::SpriteRenderer, "SpriteRenderer", platform::Renderer)
