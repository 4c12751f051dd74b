/*
 * Checks the alpha that a SpriteFader writes to its renderer while the test world's clock is
 * stepped: one fade from 0 to 1, a delayed loop up and back, and a disable in mid-fade. Faded
 * builds the pair, and the tests then alternate time steps with reads of alpha(), so later
 * expectations depend on the total time stepped so far.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "framework/sequences/SpriteFader.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace platform;
using Zindle::SpriteFader;

// A renderer with a fader set up while the object is inactive, then enabled.
struct Faded {
  explicit Faded(bool loop, float delay) {
    GameObject* go = GameObject::Create("Glow");
    go->SetActive(false);
    renderer = go->AddComponent<SpriteRenderer>();
    // An alpha of 0.5 is neither end of the fade, so the 0 read right after set-up must come from
    // the fader.
    renderer->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    fader = go->AddComponent<SpriteFader>();
    fader->isLoop = loop;
    fader->startDelay = delay;
    go->SetActive(true);
  }
  float alpha() const { return renderer->color().a; }
  SpriteRenderer* renderer;
  SpriteFader* fader;
};

TEST(SpriteFader, FadesOnceWithoutDelay) {
  test::TestWorld w;
  Faded f(false, 5.0f);  // the delay only counts for loops
  EXPECT_EQ(f.fader->render.get(), f.renderer);
  EXPECT_EQ(f.alpha(), 0.0f);
  w->StepSeconds(0.5);
  EXPECT_GT(f.alpha(), 0.3f);
  EXPECT_LT(f.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(f.renderer->color().r, 0.2f);  // only the alpha changes
  w->StepSeconds(0.6);
  EXPECT_EQ(f.alpha(), 1.0f);
  w->StepSeconds(1);
  EXPECT_EQ(f.alpha(), 1.0f);
}

TEST(SpriteFader, LoopsBackAndForthAfterItsDelay) {
  test::TestWorld w;
  Faded f(true, 0.5f);
  w->StepSeconds(0.4);
  EXPECT_EQ(f.alpha(), 0.0f);
  // 0.4 + 0.6 = 1.0 s, less the 0.5 s delay, is 0.5 s into a one-second rise; the top comes at 1.5
  // s and alpha is back at 0 by 2.5 s.
  w->StepSeconds(0.6);  // half way through the first loop
  EXPECT_NEAR(f.alpha(), 0.5f, 0.1f);
  w->StepSeconds(0.5);
  EXPECT_NEAR(f.alpha(), 1.0f, 0.02f);
  w->StepSeconds(1.0);
  EXPECT_NEAR(f.alpha(), 0.0f, 0.02f);  // and back
}

TEST(SpriteFader, DisableEndsTheFadeAndEnableStartsOver) {
  test::TestWorld w;
  Faded f(false, 0.0f);
  w->StepSeconds(0.3);
  f.fader->SetEnabled(false);
  // Disabling jumps to the end value instead of leaving the sprite half faded.
  EXPECT_EQ(f.alpha(), 1.0f);
  w->StepSeconds(0.3);
  EXPECT_EQ(f.alpha(), 1.0f);
  f.fader->SetEnabled(true);
  EXPECT_EQ(f.alpha(), 0.0f);
  w->StepSeconds(1.1);
  EXPECT_EQ(f.alpha(), 1.0f);
}

}  // namespace
