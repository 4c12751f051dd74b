#pragma once
// What the SDK stand-ins of one harness world answer: every kit's settings in
// one value, the per-world defaults, and how they go into a world. The
// defaults are the kits' own, except that each world's platform accounts
// (game services, Apple, social network) are its own, so that the worlds of
// one harness are different players to the backend. The signing secret is the
// kits' half of the identity signatures; the backend must hold the same one.
#include <string>

#include "platform/sdk/AdsKit.h"
#include "platform/sdk/AnalyticsKit.h"
#include "platform/sdk/AppleSignInKit.h"
#include "platform/sdk/BillingKit.h"
#include "platform/sdk/CloudStoreKit.h"
#include "platform/sdk/GameServicesKit.h"
#include "platform/sdk/PurchasingKit.h"
#include "platform/sdk/SocialKit.h"
#include "platform/sdk/TrackingConsentKit.h"

namespace platform {
class World;
}

namespace harness {

struct KitSettings {
  platform::AdsKitSettings ads;
  platform::AnalyticsKitSettings analytics;
  platform::AppleSignInKitSettings appleSignIn;
  platform::BillingKitSettings billing;
  platform::CloudStoreKitSettings cloudStore;
  platform::GameServicesKitSettings gameServices;
  platform::PurchasingKitSettings purchasing;
  platform::SocialKitSettings social;
  platform::TrackingConsentKitSettings trackingConsent;
  std::string signingSecret;  // never logged
};

// The settings of the harness's world number `index` (0 keeps the kits' own ids).
KitSettings DefaultKitSettings(int index, std::string signingSecret);

// Sets every kit of `world` (and its identity signing secret) from `kits`.
void ApplyKitSettings(platform::World& world, const KitSettings& kits);

}  // namespace harness
