/*
 * Fetches the review-request counter from the world's slot, so each world counts separately.
 */
#include "platform/sdk/StoreReviewKit.h"

#include "platform/core/World.h"

namespace platform {

StoreReviewKit& StoreReviewKit::Of(World& world) { return world.Slot<StoreReviewKit>(); }

StoreReviewKit& StoreReviewKit::Current() { return Of(World::Current()); }

}  // namespace platform
