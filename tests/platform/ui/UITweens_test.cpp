/*
 * Runs the tween shortcuts on one rect with an Image and a CanvasGroup, stepping the world by
 * seconds to check values midway, at the end and after a kill.
 */
#include "platform/ui/UITweens.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;

TEST(UITweens, ShortcutsReachTheirEndValuesAndStopWithTheirTarget) {
  test::TestWorld w;
  RectTransform* panel = uitest::MakeRect(nullptr, "Panel", {}, {400, 400});
  RectTransform* rect = uitest::MakeRect(panel, "Rect", {10, 20});
  auto* image = rect->gameObject()->AddComponent<Image>();
  auto* group = rect->gameObject()->AddComponent<CanvasGroup>();

  TweenAnchorPos(rect, {100, -50}, 0.5f);
  TweenAnchorMin(rect, {0, 0}, 0.5f);
  TweenAnchorMax(rect, {0.5f, 1}, 0.5f);
  TweenFade(group, 0.0f, 0.5f);
  TweenFade(image, 0.25f, 0.5f);
  TweenFillAmount(image, -0.5f, 0.5f);
  w->StepSeconds(0.25);
  // A quarter second into a half-second fade, alpha must lie strictly between its ends, which a
  // jump to either value would fail.
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  w->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -50.0f);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(rect->rect().height, 500.0f);  // the parent's height plus the 100 delta
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), -0.5f);

  // Killed by its target, a tween leaves the value where it was.
  TweenAnchorPosY(rect, 0, 1.0f);
  TweenColor(image, Color::red(), 1.0f);
  w->StepSeconds(0.5);
  // The count of 1 covers the y tween alone: the finished tweens on this rect no longer count, and
  // the colour tween has the image as its target, so it runs on to red.
  EXPECT_EQ(Tweens::Kill(rect), 1);
  const float y = rect->anchoredPosition().y;
  w->StepSeconds(1.0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, y);
  EXPECT_EQ(image->color(), Color::red());
  EXPECT_FALSE(TweenAnchorPosX(nullptr, 1, 1).IsActive());
}
