// Toasts: the value record, and the toast layer over the lobby's UI root
// turning each "OnToast" into a pooled line that sounds, rises, fades and goes
// back to the UI pool on scaled time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIToastState.h"
#include "gamedata/ui/UIToastText.h"
#include "platform/assets/SceneManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"

namespace {

using platform::Vector2;
using platform::Vector3;

TEST(ToastParam, CreateCentresTheTextAtSize36) {
  const ToastParam param = ToastParam::Create("abc");
  EXPECT_EQ(param.text, "abc");
  EXPECT_EQ(param.localPosition, Vector3::zero());
  EXPECT_EQ(param.pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(param.anchorMin, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(param.anchorMax, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(param.fontSize, 36);
}

TEST(ToastParam, ASetterChangesTheRecordAndReturnsACopy) {
  ToastParam param = ToastParam::Create("abc");
  // A copy taken before the setters run. It keeps size 36 later, which shows that copies share
  // nothing with the record.
  const ToastParam before = param;
  // SetFontSize changes param and returns a copy; SetText then changes that copy. So param gets
  // the size alone, while the returned record holds both values. A chain has its full effect just
  // in its final result.
  ToastParam changed = param.SetFontSize(20).SetText("x");
  EXPECT_EQ(param.fontSize, 20);
  EXPECT_EQ(param.text, "abc") << "the second setter ran on the copy";
  EXPECT_EQ(changed.fontSize, 20);
  EXPECT_EQ(changed.text, "x");
  EXPECT_EQ(before.fontSize, 36);
  // The same rule without keeping the result: the minimum anchor reaches param, the maximum is set
  // on a temporary and lost.
  param.SetAnchorMin(0, 1).SetAnchorMax(1, 1);
  EXPECT_EQ(param.anchorMin, (Vector2{0, 1}));
  EXPECT_EQ(param.anchorMax, (Vector2{0.5f, 0.5f}));
}

// The lobby screen's UI root current, the pools and the sound made, the toast
// layer added.
class ToastLayerTest : public ::testing::Test {
 protected:
  ToastLayerTest() {
    // A constructor cannot use ASSERT, which returns from the function, so the loads are checked
    // with EXPECT.
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    EXPECT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
    // The lobby scene has to be loaded by now, since this call looks up its root, and the layer
    // takes its toast parent from that root.
    UIManager::Instance()->OnChangeScene(SceneType::Lobby);
    PoolManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    platform::AudioSystem::Current().ClearStarted();
  }
  // Kept out of the constructor so that a test can send a toast before a layer exists, or add a
  // second layer after removing the first.
  void AddLayer() { layer = Zindle::UIStateManager::Instance()->AddSubStateImmediately<UIToastState>(); }
  static void Toast(const ToastParam& param) { Zindle::UIStateManager::Send(UIToastState::kEvent, param); }
  // The lines shown now.
  std::vector<UIToastText*> Lines() const {
    std::vector<UIToastText*> shown;
    // Lines waiting in the pool are inactive and are filtered out. The order of the result is not
    // fixed, so the tests do not tie a position in it to a particular toast.
    for (UIToastText* line : platform::FindObjectsOfType<UIToastText>())
      if (line->gameObject()->activeInHierarchy()) shown.push_back(line);
    return shown;
  }
  static int Pops() {
    const auto& started = platform::AudioSystem::Current().started();
    return static_cast<int>(
        std::count_if(started.begin(), started.end(), [](const auto& s) { return s.clip == "Toast_Pop"; }));
  }
  void Seconds(double s) { w->StepSeconds(s); }

  test::TestWorld w;
  std::shared_ptr<UIToastState> layer;
};

TEST_F(ToastLayerTest, TheLayerTakesItsViewUnderTheToastParentAndGivesItBack) {
  AddLayer();
  ASSERT_NE(layer->View.get(), nullptr);
  EXPECT_EQ(layer->View->transform()->parent(), UIManager::Instance()->UIToastRoot());
  // Taken before the removal because the layer's own reference is null afterwards. The view object
  // itself lives on, inactive, in the pool, so the pointer can still be used.
  UIToastView* view = layer->View.get();
  Zindle::UIStateManager::Instance()->RemoveSubStateImmediately(layer.get());
  EXPECT_EQ(layer->View.get(), nullptr);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->transform()->parent(), PoolManager::UIPool()->transform());
}

TEST_F(ToastLayerTest, TwoToastsInOneFrameShowTwoLinesWithTwoSounds) {
  AddLayer();
  // No frame passes between the two sends. Both lines exist when Send returns, fully visible, so a
  // toast does not replace the one before it.
  Toast(ToastParam::Create("abc"));
  Toast(ToastParam::Create("def"));
  std::vector<UIToastText*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (UIToastText* line : lines) {
    EXPECT_EQ(line->transform()->parent(), layer->View->transform());
    EXPECT_EQ(line->TextDescription->fontSize(), 36);
    EXPECT_FLOAT_EQ(line->CanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(line->rectTransform->rect().width, 1500.0f);
    EXPECT_FLOAT_EQ(line->rectTransform->rect().height, 100.0f);
  }
  // Different texts show that the second toast got its own line instead of overwriting the first.
  EXPECT_NE(lines[0]->TextDescription->text(), lines[1]->TextDescription->text());
  // The lines are there at once, but their sounds are counted after a frame has run.
  w->Step();
  EXPECT_EQ(Pops(), 2);
}

TEST_F(ToastLayerTest, ALineRisesFadesAndReturnsToThePoolAt2Point1Seconds) {
  AddLayer();
  Toast(ToastParam::Create("abc").SetPosition({0, 100, 0}));
  ASSERT_EQ(Lines().size(), 1u);
  UIToastText* line = Lines().front();
  // After 1 s the line has risen 30 units, from 100 to 130, and is still opaque. The fade falls in
  // the next second: at 2.0 s the alpha is about 0, yet the line is still active.
  Seconds(1.0);
  EXPECT_NEAR(line->transform()->localPosition().y, 130.0f, 0.5f);
  EXPECT_NEAR(line->CanvasGroup->alpha(), 1.0f, 0.05f);
  Seconds(1.0);
  EXPECT_NEAR(line->CanvasGroup->alpha(), 0.0f, 0.05f);
  ASSERT_EQ(Lines().size(), 1u);
  // This brings the clock to 2.15 s, past the 2.1 s at which the line leaves the view for the
  // pool.
  Seconds(0.15);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(line->transform()->parent(), PoolManager::UIPool()->transform());
}

TEST_F(ToastLayerTest, AtTimeScaleZeroALineRisesAndFadesButStays) {
  AddLayer();
  platform::Time::SetTimeScale(0);
  Toast(ToastParam::Create("abc"));
  UIToastText* line = Lines().front();
  // Rise and fade finish although game time stands still, so they run on real time. The removal
  // counts scaled time and has not begun to advance, which leaves an invisible line in place.
  Seconds(3);
  EXPECT_NEAR(line->transform()->localPosition().y, 30.0f, 0.01f);
  EXPECT_FLOAT_EQ(line->CanvasGroup->alpha(), 0.0f);
  EXPECT_EQ(Lines().size(), 1u);
  platform::Time::SetTimeScale(1);
  // The 2.1 s of the removal start counting from here: 2.0 s are not enough, 2.15 s are.
  Seconds(2.0);
  EXPECT_EQ(Lines().size(), 1u);
  Seconds(0.15);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ToastLayerTest, AShownAgainLineRisesFromItsNewPosition) {
  AddLayer();
  Toast(ToastParam::Create("abc"));
  UIToastText* line = Lines().front();
  Seconds(1.5);
  ASSERT_NEAR(line->transform()->localPosition().y, 30.0f, 0.01f);
  // Showing a line that is still up sets the new position outright, dropping the 30 units it had
  // risen, and starts the rise again: from 50 it reaches 80 after 1 s.
  line->OnShow(ToastParam::Create("again").SetPosition({100, 50, 0}));
  EXPECT_EQ(line->transform()->localPosition(), (Vector3{100, 50, 0}));
  Seconds(1.0);
  EXPECT_NEAR(line->transform()->localPosition().x, 100.0f, 0.01f);
  EXPECT_NEAR(line->transform()->localPosition().y, 80.0f, 0.5f);
  // Now 1.7 s have passed since the second show but 3.2 s since the first. Had the first removal
  // been left running, the line would be gone.
  Seconds(0.7);
  EXPECT_EQ(Lines().size(), 1u) << "its removal time started over too";
}

TEST_F(ToastLayerTest, LinesOutliveTheLayerUntilTheirOwnTime) {
  AddLayer();
  Toast(ToastParam::Create("abc"));
  UIToastText* line = Lines().front();
  Seconds(1);
  Zindle::UIStateManager::Instance()->RemoveSubStateImmediately(layer.get());
  // At 2.2 s in all the line's own timer has sent it to the pool, though the layer that made it
  // was removed at 1 s.
  Seconds(1.2);
  EXPECT_EQ(line->transform()->parent(), PoolManager::UIPool()->transform());
  EXPECT_FALSE(line->gameObject()->activeSelf());

  // The view comes back from the pool without the old line.
  AddLayer();
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ToastLayerTest, WithoutTheLayerOrARecordNothingShows) {
  // Nothing is listening yet. The toast is not saved up for later either: the layer added next
  // shows no line.
  Toast(ToastParam::Create("abc"));
  EXPECT_TRUE(Lines().empty());
  AddLayer();
  // The event name alone is not enough. A payload of another type, or none, is ignored and makes
  // no line and no sound.
  Zindle::UIStateManager::Send(UIToastState::kEvent, std::string("abc"));
  Zindle::UIStateManager::Send(UIToastState::kEvent);
  EXPECT_TRUE(Lines().empty());
  w->Step();
  EXPECT_EQ(Pops(), 0);
}

}  // namespace
