// The on-screen controller: the joystick shows where the finger lands and
// keeps its knob within 100 units, steering goes to the local player's racer
// (again each frame while the finger rests), the action fill follows the
// cool-down once the start count-down is out, and the race's controller layer
// drives the booster button and the action-button face from its events.
#include <gtest/gtest.h>

#include <cmath>

#include "HudWorld.h"
#include "framework/events/EventName.h"
#include "gamedata/records/UserBooster.h"
#include "platform/core/Application.h"
#include "platform/ui/PointerEventData.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "ui/hud/UIPvPControllerState.h"

namespace {

using hudtest::Shown;
using platform::Vector2;
using platform::Vector3;

// Only the position is filled in; the other fields of the event keep their defaults, so the
// controller tests depend on nothing but where the finger is.
platform::PointerEventData Pointer(Vector2 at) {
  platform::PointerEventData data;
  data.position = at;
  return data;
}

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state must attach to the controller view that HudWorld already holds. The tests call the
    // view's handlers directly while events go through the state, so with two different views the
    // effects of the events would be looked for in the wrong place.
    state = w.ui->AddSubStateImmediately<UIPvPControllerState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->View.get(), w.controller);
  }
  // Base and Knob are both local positions and the tests subtract one from the other, which makes
  // sense only while the two objects share one parent space.
  Vector3 Base() const { return w.controller->goJoyStickBG->transform()->localPosition(); }
  Vector3 Knob() const { return w.controller->goJoyStick->transform()->localPosition(); }
  void Send(std::string_view name) { Zindle::UIStateManager::Send(name); }
  // The value's type is deduced from the argument and decides what the receiver can read: 0 goes
  // out as an int, 0.25f as a float and 0.5 as a double. The booster test relies on that
  // difference.
  template <class T>
  void Send(std::string_view name, T value) {
    Zindle::UIStateManager::Send(name, value);
  }

  hudtest::HudWorld w;
  std::shared_ptr<UIPvPControllerState> state;
};

TEST_F(ControllerTest, TheJoystickShowsWhereTheFingerLandsAndKeepsTheKnobWithin100Units) {
  const Vector3 rest = Base();
  PlayerUnit* unit = w.Racer("me", 1);
  ASSERT_NE(unit, nullptr);
  GameUnitModel* model = unit->UnitModel();

  // A drag with no touch before it changes nothing.
  auto drag = Pointer(Vector2(500, 500));
  w.controller->OnDrag(&drag);
  EXPECT_EQ(Base(), rest);
  EXPECT_EQ(model->direction, Vector3::zero());

  const Vector2 start(270, 480);
  auto down = Pointer(start);
  w.controller->OnPointerDown(&down);
  const platform::Rect area = w.controller->rectTransform->rect();
  const Vector3 v = w.camera->ScreenToViewportPoint(Vector3(start.x, start.y, 0));
  // A viewport coordinate runs from 0 to 1 and the local origin is the middle of the area, hence
  // the subtraction of half the size. With a width of 1000, v.x of 0.25 gives 250 - 500 = -250,
  // and 0.5 gives 0.
  const Vector3 base(v.x * area.width - area.width / 2, v.y * area.height - area.height / 2, 0);
  EXPECT_EQ(Base(), base);
  EXPECT_EQ(Knob(), base);
  EXPECT_EQ(model->direction, Vector3::zero()) << "a touch alone does not steer";

  // 250 pixels along (0.6, 0.8): the knob stops 100 units out, the racer turns that way.
  auto far = Pointer(start + Vector2(150, 200));
  w.controller->OnDrag(&far);
  EXPECT_NEAR((Knob() - base).magnitude(), 100.0f, 1e-3);
  EXPECT_NEAR(Knob().x - base.x, 60.0f, 1e-3);
  EXPECT_NEAR(Knob().y - base.y, 80.0f, 1e-3);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateMove>());
  const Vector3 heading = model->direction;
  // The heading is kept for the resting-finger check further down. If it were zero, that later
  // comparison would pass without any steering.
  EXPECT_NE(heading, Vector3::zero());

  // A short drag keeps the knob where the finger is.
  auto near = Pointer(start + Vector2(30, 40));
  w.controller->OnDrag(&near);
  // The offset (30, 40) is 50 long, which is below the limit, so the knob takes it unchanged. It
  // also shows that the knob comes back in from the edge when the finger does.
  EXPECT_NEAR((Knob() - base).magnitude(), 50.0f, 1e-3);

  // The finger rests: every frame steers again.
  w.controller->OnDrag(&far);
  // The direction is wiped by hand so that the update has to write it again from the last drag; no
  // new pointer event is sent. The same wipe after the release must stay at zero.
  model->direction = Vector3::zero();
  w.controller->OnUpdate();
  EXPECT_EQ(model->direction, heading);

  auto up = Pointer(start + Vector2(150, 200));
  w.controller->OnPointerUp(&up);
  EXPECT_EQ(Base(), rest);
  EXPECT_EQ(Knob(), rest);
  EXPECT_TRUE(Shown(w.controller->goJoyStickBG.get()));
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  model->direction = Vector3::zero();
  w.controller->OnUpdate();
  EXPECT_EQ(model->direction, Vector3::zero()) << "no touch, no steering";

  // A touch without a drag never steers but still ends the move.
  unit->OnMove(Vector2(1, 0));
  // The racer was set moving by a direct call, so the release has a move to end even though no
  // drag was sent. An OnPointerUp that stopped the racer only after a drag would leave it running
  // here.
  w.controller->OnPointerDown(&down);
  w.controller->OnUpdate();
  w.controller->OnPointerUp(&down);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());

  // A second entry keeps the rest captured on the first.
  w.controller->goJoyStickBG->transform()->SetLocalPosition(Vector3(5, 5, 0));
  // The base was moved to (5, 5) before the state leaves and enters again. If the second entry
  // captured the rest position anew, the release would put the joystick at (5, 5) instead of its
  // first place.
  state->OnExit();
  state->OnEnter();
  w.controller->OnPointerUp(&up);
  EXPECT_EQ(Base(), rest);
}

// No racer is created here, so every handler called below has to cope with the lack of a local
// unit. The joystick still follows the finger: a drag of 250 pixels to the right puts the knob 100
// units from its base.
TEST_F(ControllerTest, TheJoystickWorksWithoutARacerOfOurOwn) {
  auto down = Pointer(Vector2(270, 480));
  auto drag = Pointer(Vector2(520, 480));
  w.controller->OnPointerDown(&down);
  w.controller->OnDrag(&drag);
  w.controller->OnUpdate();
  EXPECT_NEAR((Knob() - Base()).magnitude(), 100.0f, 1e-3);
  w.controller->OnActionPointerDown(&down);
  w.controller->OnActionPointerUp(&down);
  w.controller->OnActionClick();
  w.controller->OnBoosterClick();
  w.controller->OnPointerUp(&drag);
  EXPECT_EQ(Base(), Knob());
}

TEST_F(ControllerTest, TheActionFillFollowsTheCoolDownOnceTheStartCountDownIsOut) {
  platform::Image* fill = w.controller->imageActionButtonFill.get();
  ASSERT_NE(fill, nullptr);
  auto record = std::make_shared<UserData::UnitData>("UNIT_1");
  const float cool = record->CoolSecond();
  // The cases below are given in cool-downs and multiplied by this length. With a length of 0 they
  // would all describe the same moment.
  ASSERT_GT(cool, 0);
  Data::Game::Actor()->SetUnitData(record);

  // The fill starts at an arbitrary 0.3, so a reading of 1 proves that the update wrote it.
  fill->SetFillAmount(0.3f);
  w.controller->OnUpdate();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1) << "covered before the start";
  EXPECT_TRUE(Shown(fill));

  Send(Zindle::EventName::OnStartCountDown, 1);
  EXPECT_FALSE(Data::Game::Dungeon()->isStartCountDownOut);
  Send(Zindle::EventName::OnStartCountDown, 0);
  EXPECT_TRUE(Data::Game::Dungeon()->isStartCountDownOut);
  // When the count reaches 0 the action time is set to about now, so the first cool-down runs from
  // the start of the race and not from whatever time the record held before.
  EXPECT_LT((platform::Device::Now() - platform::DateTime(record->ActionTime)).TotalSeconds(), 1);

  struct Case {
    double elapsed;  // in cool-downs
    float fill;
    bool shown;
  };
  // The fill is 1 minus the elapsed share of the cool-down: 0.25 elapsed leaves 0.75, and 1.125
  // elapsed gives -0.125, which is not clamped but hidden. The case of 0 comes last, so that a
  // hidden fill has to be shown again.
  for (const Case& c : {Case{0.25, 0.75f, true}, Case{1.125, -0.125f, false}, Case{0, 1.0f, true}}) {
    record->ActionTime =
        platform::Device::Now() -
        platform::TimeSpan(static_cast<int64_t>(c.elapsed * cool * platform::TimeSpan::TicksPerSecond));
    w.controller->OnUpdate();
    EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-3) << c.elapsed;
    EXPECT_EQ(Shown(fill), c.shown) << c.elapsed;
  }

  // No unit record: the frame leaves the fill as it was.
  Data::Game::Actor()->SetUnitData(nullptr);
  // An odd value is set so that any write by the update would show. Without a record there is no
  // action time to measure from.
  fill->SetFillAmount(0.42f);
  w.controller->OnUpdate();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.42f);
}

TEST_F(ControllerTest, TheBoosterButtonLivesFromABoughtBoosterToTheEndOfItsEffect) {
  EXPECT_FALSE(Shown(w.controller->goBooster.get())) << "no bought booster time";
  Data::User::Booster()->booster.AddBoosterDuration(30);
  // The state leaves and enters again because the test expects the button to appear on entry, once
  // booster time has been added. The fill is still 0 then and becomes full when the start
  // count-down reaches 0.
  state->OnExit();
  state->OnEnter();
  EXPECT_TRUE(Shown(w.controller->goBooster.get()));
  platform::Image* fill = w.controller->imageBooster.get();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);

  Send(Zindle::EventName::OnUnitBoosting, 0.5);  // a double is not the float the event carries
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  Send(Zindle::EventName::OnStartCountDown, 0);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  Send(Zindle::EventName::OnUnitBoosting, 0.25f);
  // The event carries the share already used, so the fill is what is left: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
  Send(Zindle::EventName::OnUnitBoosterEnd);
  EXPECT_FALSE(Shown(w.controller->goBooster.get()));
}

TEST_F(ControllerTest, OnlyTheActionFaceOfTheRacersSkillIsShown) {
  auto& faces = w.controller->goSkillButtonTypes;
  ASSERT_EQ(faces.size(), 5u);
  w.controller->SetActiveSkillButtonType(3);
  for (size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(Shown(faces[i].get()), i == 3) << i;

  auto record = std::make_shared<UserData::UnitData>("UNIT_1");
  ASSERT_NE(record->TableUnitData(), nullptr);
  // The expected face comes from the unit's table row, so a change of the table data does not
  // break the test. The loop casts its index because the table gives a signed int.
  const int index = record->TableUnitData()->skillButtonIndex();
  Data::Game::Actor()->SetUnitData(record);
  Send(Zindle::EventName::OnSyncController);
  for (size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(Shown(faces[i].get()), static_cast<int>(i) == index) << i;

  Data::Game::Actor()->SetUnitData(nullptr);
  // Face 4 is chosen first, so the fallback to face 0 has to be a real change and not a leftover
  // of the previous sync.
  w.controller->SetActiveSkillButtonType(4);
  Send(Zindle::EventName::OnSyncController);
  EXPECT_TRUE(Shown(faces[0].get())) << "no record: the first face";
}

}  // namespace
