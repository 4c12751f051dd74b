/*
 * Registers ZindleSDK under its type name as a ScriptableObject.
 */
#include "framework/services/ZindleSDK.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::ZindleSDK, "Zindle.ZindleSDK", platform::ScriptableObject)
