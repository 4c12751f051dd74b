// Unit markers: on screen within [-0.05, 1.05] (bounds included) a marker
// sits 100 units over the racer's UI anchor; off screen it sits on the ellipse
// 100 units inside the edges, arrow towards the racer, nickname turned below
// 0.3; elements go to shown racers in registry order, leftovers hide; the
// leader plays "1th" and losing the lead "1th_End"; markers glide at 20/s.
#include <gtest/gtest.h>

#include <cmath>

#include "HudWorld.h"
#include "framework/utilities/Util.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using hudtest::Shown;
using platform::Vector3;

class MarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = w.ui->AddSubStateImmediately<UIPvPUnitPointState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->View.get(), w.points);
    ASSERT_GE(w.points->elements.size(), 8u);
  }
  UIPvPUnitPointElement* Element(size_t i) { return w.points->elements[i].get(); }
  static bool Playing(UIPvPUnitPointElement* e, const char* state) {
    e->animator->Update(0);
    return e->animator->enabled() && e->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  static float ZAngle(const platform::Transform* t) { return t->localRotation().eulerAngles().z; }

  hudtest::HudWorld w;
  std::shared_ptr<UIPvPUnitPointState> state;
};

TEST_F(MarkerTest, OnScreenUpToTheBoundsElseOnTheEllipsePointingOut) {
  const UIPvPUnitPointView& v = *w.points;
  const float hw = v.harfWidth;
  const float hh = v.harfHeight;
  ASSERT_GT(hw, 100);
  ASSERT_GT(hh, 100);
  const Vector3 ui(0.5f, 0.5f, 0);
  struct Case {
    Vector3 viewport;
    Vector3 point;
    float arrow;
    bool turned;
  };
  for (const Case& c : {
           Case{{1.05f, 0.5f, 5}, {0, 100, 0}, 90, false},
           Case{{-0.05f, -0.05f, 5}, {0, 100, 0}, 90, false},
           Case{{1.06f, 0.5f, 5}, {hw - 100, 0, 0}, 0, false},
           Case{{0.5f, -0.2f, 5}, {0, -(hh - 100), 0}, 270, true},
           Case{{0.5f, 1.4f, 5}, {0, hh - 100, 0}, 90, false},
           Case{{-0.5f, 0.5f, 5}, {-(hw - 100), 0, 0}, 180, false},
       }) {
    const auto at = v.Place(c.viewport, ui);
    EXPECT_NEAR(at.point.x, c.point.x, 1e-2) << c.viewport.x << "," << c.viewport.y;
    EXPECT_NEAR(at.point.y, c.point.y, 1e-2) << c.viewport.x << "," << c.viewport.y;
    EXPECT_NEAR(Zindle::Util::Vector3AngleWith360(Vector3::right(), at.direction), c.arrow, 1e-2);
    EXPECT_NEAR(at.nickRotation.eulerAngles().z, c.turned ? 180 : 0, 1e-2) << c.viewport.y;
  }
  // On screen the point is the UI anchor's, raised by 100.
  const auto at = v.Place(Vector3(0.5f, 0.5f, 5), Vector3(0.75f, 0.25f, 5));
  EXPECT_NEAR(at.point.x, 0.5f * hw, 1e-2);
  EXPECT_NEAR(at.point.y, -0.5f * hh + 100, 1e-2);
}

TEST_F(MarkerTest, TheLeaderPlaysItsAnimationAndMarkersGlideAtTwentyPerSecond) {
  UIPvPUnitPointElement* e = Element(0);
  const Vector3 target(300, 0, 0);
  e->OnUpdate(1, "Ann", false, false, target, Vector3::up());
  EXPECT_TRUE(Playing(e, "1th")) << "a leader on the very first pass";
  EXPECT_EQ(e->rtThis->anchoredPosition(), platform::Vector2(300, 0)) << "a new rank snaps";
  EXPECT_NEAR(ZAngle(e->offsetArrow.get()), 90, 1e-3);
  EXPECT_TRUE(Shown(e->textPersonalEnemy.get()));
  EXPECT_EQ(e->textPersonalEnemy->text(), "Ann");

  e->OnUpdate(2, "Ann", false, false, target, Vector3::right());
  EXPECT_TRUE(Playing(e, "1th_End"));
  EXPECT_NEAR(ZAngle(e->offsetArrow.get()), 0, 1e-3);
  e->OnUpdate(1, "Ann", true, false, target, Vector3::up());
  EXPECT_TRUE(Playing(e, "1th"));
  EXPECT_TRUE(Shown(e->textPersonalMe.get()));
  EXPECT_FALSE(Shown(e->textPersonalEnemy.get()));

  UIPvPUnitPointElement* f = Element(1);
  f->OnUpdate(3, "Bob", false, false, target, Vector3::up());
  EXPECT_FALSE(f->animator->enabled()) << "not the leader: no animation";

  // Same rank: a third of the way at 60 frames per second, all of it at 20.
  w->time().deltaTime = 1.0 / 60;
  f->OnUpdate(3, "Bob", false, false, Vector3(0, 0, 0), Vector3::up());
  EXPECT_NEAR(f->rtThis->anchoredPosition().x, 200, 1e-2);
  w->time().deltaTime = 1.0 / 20;
  f->OnUpdate(3, "Bob", false, false, Vector3(0, 0, 0), Vector3::up());
  EXPECT_NEAR(f->rtThis->anchoredPosition().x, 0, 1e-2);

  // The nickname chosen last time is the one turned.
  f->RotateNick(platform::Quaternion::Euler(0, 0, 180));
  EXPECT_NEAR(ZAngle(f->textPersonalEnemy->transform()), 180, 1e-2);
}

TEST_F(MarkerTest, ShownRacersTakeElementsInRegistryOrderAndLeftoversHide) {
  PlayerUnit* a = w.Racer("A", 1);
  PlayerUnit* b = w.Racer("B", 2, false);
  PlayerUnit* c = w.Racer("C", 3, false);
  (void)a;
  state->OnLateUpdate();
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Element(i))) << i;
  EXPECT_FALSE(Shown(Element(3)));
  EXPECT_EQ(Element(2)->textCurrenctNick->text(), "C");

  b->UnitModel()->isHUDRank = false;
  state->OnLateUpdate();
  EXPECT_EQ(Element(1)->textCurrenctNick->text(), "C");
  EXPECT_EQ(Element(1)->rank, 3);
  EXPECT_FALSE(Shown(Element(2)));

  c->UnitModel()->rank = 0;  // no valid rank: no marker
  state->OnLateUpdate();
  EXPECT_TRUE(Shown(Element(0)));
  EXPECT_FALSE(Shown(Element(1)));
}

}  // namespace
