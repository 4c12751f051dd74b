/*
 * Answers a sign-in by posting a job to the world's KitDispatcher, which turns the chosen outcome
 * into an error text or a filled UserInfo. Of and Current set world_, which Login dereferences, so
 * the kit has to be obtained through them.
 */
#include "platform/sdk/AppleSignInKit.h"

#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

AppleSignInKit& AppleSignInKit::Of(World& world) {
  AppleSignInKit& kit = world.Slot<AppleSignInKit>();
  kit.world_ = &world;
  return kit;
}

AppleSignInKit& AppleSignInKit::Current() { return Of(World::Current()); }

void AppleSignInKit::Login(OwnerBound<void(const AppleSignInResult&)> callback) {
  // The user's answer is the one set when the prompt opened.
  const AppleSignInOutcome outcome = settings.outcome;
  KitDispatcher::Of(*world_).Post("AppleSignInKit", settings.latencyFrames, [this, callback, outcome] {
    AppleSignInResult result;
    switch (outcome) {
      case AppleSignInOutcome::Cancelled: result.Error = "the user cancelled the sign-in"; break;
      case AppleSignInOutcome::Refused: result.Error = "the sign-in failed"; break;
      case AppleSignInOutcome::Success:
        // The user's details are read when the job runs, unlike the outcome. The same userId fills
        // UserId and the token's subject, so the two agree.
        result.UserInfo = AppleUserInfo{settings.userId,
                                        IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::Apple, settings.userId),
                                        settings.email, settings.displayName};
        break;
    }
    callback(result);
  });
}

}  // namespace platform
