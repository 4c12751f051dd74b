/*
 * Runs a real canvas button through simulated presses and releases and checks the scale animation
 * and click sound attached to it. The fixture writes theme and context assets into a test world,
 * builds the button with both widgets, and registers a client that records sound keys. Each test
 * then steps the world's clock and reads the scale or the recorded sounds. Step lengths are chosen
 * against the theme's 0.1 s press and 0.2 s release, so changing those durations means changing
 * the steps too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestWorld.h"
#include "framework/settings/ZindleContext.h"
#include "framework/widgets/ButtonAnimation.h"
#include "framework/widgets/ButtonSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITest.h"

namespace {

using namespace platform;
using Zindle::ButtonAnimation;
using Zindle::ButtonSound;

// The game's side of the context: counts the sounds it is asked to play.
class SoundContext : public Zindle::ZindleUserContext {
 public:
  std::vector<std::string> sounds;
  Object* TableLocalize() override { return nullptr; }
  Zindle::ILocalize* Localize() override { return nullptr; }
  void OnButtonSound(const std::string& key) override { sounds.push_back(key); }
};

// Has to match the names and nesting of the objects created in the fixture, since presses and
// releases find the button by this path.
constexpr const char* kPath = "/Canvas/Button";

// A canvas button with press feedback and a click sound, under a theme that
// presses to 0.8 in 0.1 s and releases to 1.2 in 0.2 s, both linear.
class ButtonWidgetsTest : public ::testing::Test {
 protected:
  ButtonWidgetsTest() {
    w.Write("Resources/ZindleTheme.asset.json", R"({"type": "ZindleTheme", "fields": {
      "buttonInScale": {"x": 0.8, "y": 0.8, "z": 0.8}, "buttonOutScale": {"x": 1.2, "y": 1.2, "z": 1.2},
      "buttonInCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                 {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
      "buttonOutCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                  {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
      "buttonInDuration": 0.1, "buttonOutDuration": 0.2}})");
    // The theme and context assets are all written before the widgets are created and before the
    // context is first asked for below.
    w.Write("Resources/ZindleContext.asset.json", R"({"type": "ZindleContext", "fields": {}})");
    w.Write("Resources/ZindleUserContextAdmin.asset.json", R"({"type": "ZindleUserContextAdmin"})");
    w->application().screen.width = 1000;
    w->application().screen.height = 1000;

    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("Button");
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({200, 100});
    go->AddComponent<Image>();
    button = go->AddComponent<Button>();
    animation = go->AddComponent<ButtonAnimation>();
    animation->button = button;
    sound = go->AddComponent<ButtonSound>();
    sound->button = button;
    sound->soundKey = "tap";
    // Passed by address, so the tests can read the recorded keys straight from the fixture's
    // member.
    Zindle::ZindleContext::Instance()->SetUserContextClient(&client);
  }
  // One axis is enough, because the theme gives x, y and z the same scale.
  float scale() const { return animation->transform()->localScale().x; }

  SoundContext client;  // outlives the world that points at it
  test::ContentTestWorld w;
  Button* button = nullptr;
  ButtonAnimation* animation = nullptr;
  ButtonSound* sound = nullptr;
};

TEST_F(ButtonWidgetsTest, PressAndReleaseFollowTheTheme) {
  ASSERT_TRUE(UITest::Press(kPath));
  // Half of the 0.1 s press, where a linear curve from 1 to 0.8 is near 0.9. The checks only ask
  // for a value strictly between the ends, so they do not depend on frame size.
  w->StepSeconds(0.05);
  EXPECT_GT(scale(), 0.8f);
  EXPECT_LT(scale(), 1.0f);
  // Brings the total to 0.15 s, past the end of the press, so the scale must rest on the target.
  w->StepSeconds(0.1);
  EXPECT_FLOAT_EQ(scale(), 0.8f);

  ASSERT_TRUE(UITest::Release(kPath));
  w->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  EXPECT_EQ(client.sounds, (std::vector<std::string>{"tap"}));

  // Replayed from where it first started, on unscaled time.
  Time::SetTimeScale(0);
  ASSERT_TRUE(UITest::Press(kPath));
  // Starting from 1.2, the scale would be about 1.0 at this point; starting from 1, it is about
  // 0.9. The bound below tells the two apart.
  w->StepSeconds(0.05);
  EXPECT_LT(scale(), 1.0f);  // from 1 again, not from the 1.2 of the release
  EXPECT_GT(scale(), 0.8f);
  w->StepSeconds(0.1);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

// A disabled button ignores the press, so the scale stays exactly 1, and it makes no sound. The
// release animation still runs and leaves the button at 1.2.
TEST_F(ButtonWidgetsTest, ANonInteractableButtonOnlyPlaysItsRelease) {
  button->SetInteractable(false);
  ASSERT_TRUE(UITest::Press(kPath));
  w->StepSeconds(0.15);
  EXPECT_EQ(scale(), 1.0f);
  ASSERT_TRUE(UITest::Release(kPath));
  w->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  EXPECT_TRUE(client.sounds.empty());
}

TEST_F(ButtonWidgetsTest, DisablingMidPressLeavesScaleOne) {
  ASSERT_TRUE(UITest::Press(kPath));
  w->StepSeconds(0.05);
  // Disabling must both reset the scale and stop the running tween. If the tween lived on, the
  // next step would write its own scale over the reset, which is why the scale is checked again
  // after 0.2 s.
  animation->SetEnabled(false);
  EXPECT_EQ(animation->transform()->localScale(), Vector3::one());
  w->StepSeconds(0.2);
  EXPECT_EQ(animation->transform()->localScale(), Vector3::one());
  EXPECT_FALSE(animation->inTweener.IsActive());
}

}  // namespace
