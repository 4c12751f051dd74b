/*
 * Registers a component type by name alone, without fields.
 */
#include "AssetTestTypes.h"

#include "platform/core/TypeRegistry.h"

ZREGISTER_TYPE(assettest::Unregistered, "AssetTest.Unregistered", platform::Component)
