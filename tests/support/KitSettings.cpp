/*
 * Fills in one world's kit settings and copies them into that world's kits. The world's index is
 * worked into the account ids, so worlds of one harness sign in as different players.
 */
#include "tests/support/KitSettings.h"

#include <cstdint>
#include <utility>

#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"

namespace harness {

KitSettings DefaultKitSettings(int index, std::string signingSecret) {
  // The bases do not fit in 32 bits, hence the 64-bit constants. Index 2 gives "g10000000003" and
  // 10000000000003.
  KitSettings kits;
  // Numbered like the platforms number their accounts, one apart per world.
  kits.gameServices.localPlayerId = "g" + std::to_string(INT64_C(10000000001) + index);
  kits.social.userId = std::to_string(INT64_C(10000000000001) + index);
  if (index > 0) {
    kits.appleSignIn.userId += "-" + std::to_string(index);
    kits.appleSignIn.email = "racer" + std::to_string(index) + "@example.com";
  }
  kits.signingSecret = std::move(signingSecret);
  return kits;
}

void ApplyKitSettings(platform::World& world, const KitSettings& kits) {
  platform::AdsKit::Of(world).settings = kits.ads;
  platform::AnalyticsKit::Of(world).settings = kits.analytics;
  platform::AppleSignInKit::Of(world).settings = kits.appleSignIn;
  platform::BillingKit::Of(world).settings = kits.billing;
  platform::CloudStoreKit::Of(world).settings = kits.cloudStore;
  platform::GameServicesKit::Of(world).settings = kits.gameServices;
  platform::PurchasingKit::Of(world).settings = kits.purchasing;
  platform::SocialKit::Of(world).settings = kits.social;
  platform::TrackingConsentKit::Of(world).settings = kits.trackingConsent;
  world.Slot<platform::IdentitySigningSettings>().secret = kits.signingSecret;
}

}  // namespace harness
