#include "platform/sdk/StoreReviewKit.h"

#include "platform/core/World.h"

namespace platform {

StoreReviewKit& StoreReviewKit::Get(World& world) { return world.Slot<StoreReviewKit>(); }

StoreReviewKit& StoreReviewKit::Get() { return Get(World::Current()); }

}  // namespace platform
