// Names of the engine's root types, for object files and type tests
// ("type": "Transform"). Every other engine type declares itself with ZCLASS
// (platform/core/Class.h) on top of these; they are registered here so that
// core's Object, Component and Transform headers stay free of the JSON codec.
#include "platform/assets/Asset.h"
#include "platform/assets/ObjectFields.h"
#include "platform/core/GameObject.h"

ZREGISTER_TYPE(platform::Object, "Object")
ZREGISTER_TYPE(platform::GameObject, "GameObject", platform::Object)
ZREGISTER_TYPE(platform::Component, "Component", platform::Object)
ZREGISTER_OBJECT_TYPE(platform::Transform, "Transform", platform::Component)
ZREGISTER_TYPE(platform::Asset, "Asset", platform::Object)
ZREGISTER_TYPE(platform::ScriptableObject, "ScriptableObject", platform::Asset)
