/*
 * Clicks, presses, touches and drags are sent at known screen points, and the tests check which
 * object takes them and which handlers run. The fixture puts two overlapping buttons on one canvas
 * and counts the clicks of each, so a test can tell apart the object that was hit and the listener
 * that ran. Some tests call the UITest helpers directly, others script device input and need a
 * world step for each change to be routed. The last three tests leave the fixture aside and build
 * their own world, from JSON content or with a camera canvas.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/AssetTestTypes.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"

using namespace platform;

namespace {

// A view whose click handler templates bind by name.
class ConfirmView : public Component {
 public:
  int confirms = 0;
  void OnConfirmClick() { ++confirms; }
};
// The quoted name is the one the JSON below uses, both as a component type and as the front part
// of "UITest.ConfirmView.OnConfirmClick". Renaming the class string or the listed method means
// changing those strings too.
ZCLASS_NAMED(ConfirmView, "UITest.ConfirmView", Component, METHODS(OnConfirmClick))

// Hears raw pointer events on its object.
class PointerProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Set this before the first pointer event, because both handlers use it without a null check.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back("probe down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back("probe up"); }
};

struct ClickCounter {
  int clicks = 0;
  void Attach(Button* b) {
    // The listener keeps a pointer to this counter, so the counter must not move or be copied
    // elsewhere while the button can still be clicked.
    b->onClick().AddListener([this] { ++clicks; });
  }
};

// A button with an image to hit, at an anchored position of the parent.
Button* MakeButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size = {200, 100}) {
  RectTransform* rt = uitest::MakeRect(parent, name, at, size);
  rt->gameObject()->AddComponent<Image>();
  return rt->gameObject()->AddComponent<Button>();
}

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size comes before the canvas so that anchored positions map to the pixel
    // coordinates the tests use.
    uitest::SetScreen(w.world());
    canvas = uitest::MakeCanvas();
    // Two overlapping buttons: "Top" is the later sibling, drawn over "Under".
    under = MakeButton(canvas->transform(), "Under", {0, 0});
    // With the default 200 width, Under spans x 400..600 and Top, shifted by 50, spans 450..650.
    top = MakeButton(canvas->transform(), "Top", {50, 0});
    underClicks.Attach(under);
    topClicks.Attach(top);
  }
  // Declared before the world, so destroyed after it: the button listeners point into these
  // counters.
  ClickCounter underClicks, topClicks;
  test::TestWorld w;
  Canvas* canvas = nullptr;
  Button* under = nullptr;
  Button* top = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, ClickReachesTopmostButtonOnly) {
  // The screen centre is (500, 500); the overlap is x 450..600.
  EXPECT_EQ(UITest::ClickAt({500, 500}), top->gameObject());
  EXPECT_EQ(topClicks.clicks, 1);
  EXPECT_EQ(underClicks.clicks, 0);
  // Left of the overlap only the lower one is there.
  EXPECT_EQ(UITest::ClickAt({420, 500}), under->gameObject());
  EXPECT_EQ(underClicks.clicks, 1);
  // Outside both: nothing.
  EXPECT_EQ(UITest::ClickAt({100, 100}), nullptr);
  // One click each from before; the miss added none.
  EXPECT_EQ(topClicks.clicks + underClicks.clicks, 2);
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockRaycastsLetClicksThrough) {
  // The group sits on Top itself, so at first only Top drops out of the hit test and Under is
  // found behind it.
  auto* group = top->gameObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(UITest::ClickAt({500, 500}), under->gameObject());
  EXPECT_EQ(topClicks.clicks, 0);
  EXPECT_EQ(underClicks.clicks, 1);

  // A group over both that does not block: nothing is hit at all.
  group->SetBlocksRaycasts(true);
  // Top's own group blocks again by now, so the miss that follows can only come from the group on
  // the canvas above it.
  canvas->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(UITest::Raycast({500, 500}), nullptr);
  EXPECT_EQ(UITest::ClickAt({500, 500}), nullptr);
  // Still just Under's click from the first part.
  EXPECT_EQ(topClicks.clicks + underClicks.clicks, 1);

  // Unless the inner group ignores its parents.
  group->SetIgnoreParentGroups(true);
  // Top now answers to its own flag alone, which is true. Under has no group of its own and stays
  // unhittable.
  EXPECT_EQ(UITest::ClickAt({500, 500}), top->gameObject());
}

TEST_F(EventSystemTest, NonInteractableButtonTakesTheClickWithoutRunningIt) {
  top->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(top->IsInteractable());
  // The returned object is the one that took the click, which does not mean that its listeners
  // ran.
  EXPECT_EQ(UITest::ClickAt({500, 500}), top->gameObject());
  EXPECT_EQ(topClicks.clicks, 0);
  // The click does not fall through to the button behind either.
  EXPECT_EQ(underClicks.clicks, 0);
}

TEST_F(EventSystemTest, CanvasesSortByOrderThenCreationAndHonourEnabled) {
  // A later canvas with a lower order stays below.
  Canvas* low = uitest::MakeCanvas("Low", -1);
  ClickCounter lowClicks;
  // Placed exactly behind Top, so the sorting of the canvases alone decides which of the two is
  // hit.
  Button* lowButton = MakeButton(low->transform(), "LowButton", {50, 0});
  lowClicks.Attach(lowButton);
  EXPECT_EQ(UITest::ClickAt({500, 500}), top->gameObject());

  // A nested canvas that overrides sorting rises above its parent's siblings...
  Canvas* nested = under->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  EXPECT_EQ(UITest::ClickAt({500, 500}), under->gameObject());
  // ...and without the override it draws in hierarchy order again.
  nested->SetOverrideSorting(false);
  // Nothing resets the order of 10; it just has no effect while the override is off.
  EXPECT_EQ(UITest::ClickAt({500, 500}), top->gameObject());

  // A disabled canvas shows nothing and takes no click.
  canvas->SetEnabled(false);
  // Under's nested canvas is still enabled itself, but it goes away with the disabled canvas above
  // it.
  EXPECT_EQ(UITest::ClickAt({500, 500}), lowButton->gameObject());
  EXPECT_EQ(lowClicks.clicks, 1);
  // An inactive object neither.
  low->gameObject()->SetActive(false);
  EXPECT_EQ(UITest::ClickAt({500, 500}), nullptr);
}

TEST_F(EventSystemTest, PressesBubbleFromLabelsAndNeedReleaseOverTheButton) {
  std::vector<std::string> log;
  // Centred on Top, so it covers x 525..575 and the point (550, 500) lies inside it.
  RectTransform* label = uitest::MakeRect(top->transform(), "Label", {}, {50, 50});
  label->gameObject()->AddComponent<Text>()->SetText("<color=#FF0000>OK</color>");
  auto* probe = top->gameObject()->AddComponent<PointerProbe>();
  // Must come before the press below, which is the first event the probe hears.
  probe->log = &log;

  // The label is hit; the press and the click go up to the button.
  EXPECT_EQ(UITest::Raycast({550, 500}), label->gameObject());
  EXPECT_EQ(UITest::PressAt({550, 500}), top->gameObject());
  EXPECT_TRUE(top->isPointerDown());
  // A press is enough to select the button; no click has happened yet.
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), top->gameObject());
  // Let go off the button: up, but no click.
  EXPECT_EQ(UITest::ReleaseAt({900, 900}), nullptr);
  EXPECT_FALSE(top->isPointerDown());
  EXPECT_EQ(topClicks.clicks, 0);
  // The release reaches the probe although the pointer was at (900, 900): it goes to the object
  // that took the press, not to whatever lies under the pointer.
  EXPECT_EQ(log, (std::vector<std::string>{"probe down", "probe up"}));

  auto clicked = UITest::Click("/Canvas/Top/Label");
  // Stops the test here, since the result is dereferenced next.
  ASSERT_TRUE(clicked) << clicked.message();
  EXPECT_EQ(*clicked, top->gameObject());
  EXPECT_EQ(topClicks.clicks, 1);
  // An unknown path gives a failed result instead of a click on nothing.
  EXPECT_FALSE(UITest::Click("/Canvas/Missing"));
}

TEST_F(EventSystemTest, DeviceTouchesAndMouseRouteThroughTheFrame) {
  // A finger id other than 0, to show that the touch need not be the first finger.
  InputScript::BeginTouch(3, {500, 500});
  // Press and release get a frame each, so that the pressed state can be seen in between.
  w->Step();
  EXPECT_TRUE(top->isPointerDown());
  InputScript::EndTouch(3);
  w->Step();
  EXPECT_EQ(topClicks.clicks, 1);

  // Moved before the press so that the button goes down at x 420, where only Under lies.
  InputScript::MovePointer({420, 500});
  InputScript::PressMouse(0);
  w->Step();
  InputScript::ReleaseMouse(0);
  w->Step();
  EXPECT_EQ(underClicks.clicks, 1);
  EXPECT_EQ(topClicks.clicks, 1);
}

TEST_F(EventSystemTest, DragOnEventTriggerDeliversDownDragAndUpWithScreenPositions) {
  // The centre is at (200, 200) and the area spans 50..350 both ways, so each press below starts
  // inside it.
  RectTransform* area = uitest::MakeRect(canvas->transform(), "Stick", {-300, -300}, {300, 300});
  area->gameObject()->AddComponent<Image>();
  auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> log;
  // Makes a listener that logs its label and the position. The label is kept as a bare pointer,
  // which is fine for the string literals passed here.
  auto record = [&log](const char* what) {
    return [&log, what](BaseEventData* data) {
      auto* pointer = dynamic_cast<PointerEventData*>(data);
      // This macro returns from the enclosing function on failure, so the listener has to return
      // void.
      ASSERT_NE(pointer, nullptr);
      log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(pointer->position.x)) + "," +
                    std::to_string(static_cast<int>(pointer->position.y)));
    };
  };
  // Pointer data carry the main camera's world point for the screen position.
  GameObject* eye = GameObject::Create("Eye");
  // The tag is what makes this the main camera.
  eye->SetTag("MainCamera");
  Camera* camera = eye->AddComponent<Camera>();
  eye->transform()->SetPosition({0, 0, -10});
  Vector3 pressedAt;
  // Saved at the press, because the pointer moves on afterwards. Asking again for the same event
  // type yields the same entry, so the next listener joins this one.
  trigger->EntryFor(EventTriggerType::PointerDown).AddListener([&](BaseEventData* data) {
    pressedAt = static_cast<PointerEventData*>(data)->pointerCurrentRaycast.worldPosition;
  });
  trigger->EntryFor(EventTriggerType::PointerDown).AddListener(record("down"));
  trigger->EntryFor(EventTriggerType::Drag).AddListener(record("drag"));
  trigger->EntryFor(EventTriggerType::PointerUp).AddListener(record("up"));
  trigger->EntryFor(EventTriggerType::EndDrag).AddListener(record("end"));

  auto dragged = UITest::Drag("/Canvas/Stick", {100, 40}, 2);
  ASSERT_TRUE(dragged);
  EXPECT_EQ(*dragged, area->gameObject());
  // Two steps split the (100, 40) move into (50, 20) each. The up comes before the end of the
  // drag, both at the last position.
  EXPECT_EQ(log,
            (std::vector<std::string>{"down 200,200", "drag 250,220", "drag 300,240", "up 300,240", "end 300,240"}));
  const Vector3 expected = camera->ScreenToWorldPoint({200, 200, 0});
  EXPECT_FLOAT_EQ(pressedAt.x, expected.x);
  EXPECT_FLOAT_EQ(pressedAt.y, expected.y);
  EXPECT_FLOAT_EQ(pressedAt.z, expected.z);

  // The same with a finger over frames; moves below the drag threshold are no drag.
  log.clear();
  InputScript::BeginTouch(0, {150, 150});
  w->Step();
  InputScript::MoveTouch(0, {155, 150});
  w->Step();
  // Now 30 pixels from the press, far enough for a drag. The earlier move of 5 leaves no entry in
  // the log.
  InputScript::MoveTouch(0, {180, 150});
  w->Step();
  InputScript::EndTouch(0);
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"down 150,150", "drag 180,150", "up 180,150", "end 180,150"}));

  // The callbacks are values: a copy runs the same handlers.
  std::vector<EventTrigger::Entry> copied = trigger->triggers();
  PointerEventData synthetic(&EventSystem::current());
  synthetic.position = {1, 2};
  log.clear();
  // The front entry is PointerDown, the first type asked for above. Its other listener runs too
  // and overwrites pressedAt, which has been checked by then.
  copied.front().callback.Invoke(&synthetic);
  EXPECT_EQ(log, (std::vector<std::string>{"down 1,2"}));
}

TEST(UITemplate, ButtonHandlerNamedInTemplateRunsWhenClickedByPath) {
  assettest::ContentWorld w;
  uitest::SetScreen(w.world());
  // Written before the load, which names it by its path under Resources without the extension. The
  // root's anchors stretch it over the whole canvas.
  w.Write("Resources/Popup/ConfirmPopup.prefab.json", R"({
    "transform": {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                      "sizeDelta": {"x": 0, "y": 0}}},
    "components": [{"type": "UITest.ConfirmView"}, {"type": "Image", "fields": {"color": {"r": 0, "g": 0, "b": 0, "a": 0.5}}}],
    "children": [{"name": "Body", "transform": {"type": "RectTransform"}, "children": [
      {"name": "OkButton",
       "transform": {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 0, "y": -200},
                                                         "sizeDelta": {"x": 300, "y": 120}}},
       "components": [{"type": "Image"},
                      {"type": "Button", "fields": {"onClick": [
                          {"target": {"$ref": ""}, "method": "UITest.ConfirmView.OnConfirmClick"}]}}]}]}]})");
  Canvas* canvas = uitest::MakeCanvas();
  // Loading by component type gives the template's view, and instantiating that returns the
  // matching view of the clone. The clone's name gains "(Clone)", which the paths below must
  // include.
  auto* view = Instantiate(Resources::Load<ConfirmView>("Popup/ConfirmPopup"), canvas->transform());
  ASSERT_NE(view, nullptr);

  // The dimmed backdrop covers the screen, so a click beside the button hits nothing that clicks.
  EXPECT_EQ(UITest::ClickAt({100, 100}), nullptr);
  auto clicked = UITest::Click("/Canvas/ConfirmPopup(Clone)/Body/OkButton");
  ASSERT_TRUE(clicked) << clicked.message();
  // The count rises on the clone's view, so the handler's target was carried over from the
  // template to the clone.
  EXPECT_EQ(view->confirms, 1);
  auto center = UITest::ScreenCenter("/Canvas/ConfirmPopup(Clone)/Body/OkButton");
  ASSERT_TRUE(center);
  // The button sits 200 below the centre: 500 - 200 = 300.
  EXPECT_FLOAT_EQ(center->y, 300.0f);
  // Run-time listeners go; the template's handler stays.
  auto* button = view->transform()->Find("Body/OkButton")->gameObject()->GetComponent<Button>();
  button->onClick().RemoveAllListeners();
  EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1);
  button->onClick().Invoke();
  EXPECT_EQ(view->confirms, 2);
}

TEST(UIScene, SceneButtonsClickByPathAfterLoading) {
  assettest::ContentWorld w;
  uitest::SetScreen(w.world());
  w.Write("Scenes/MenuScene.scene.json", R"({"roots": [
    {"name": "Canvas", "transform": {"type": "RectTransform"},
     "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}, {"type": "UITest.ConfirmView"}],
     "children": [{"name": "Start", "transform": {"type": "RectTransform"},
       "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
           {"target": {"$ref": "Canvas"}, "method": "UITest.ConfirmView.OnConfirmClick"}]}}]}]}]})");
  // The click follows without a step, so the scene's objects must exist as soon as this returns.
  ASSERT_TRUE(SceneManager::LoadScene("MenuScene"));
  auto clicked = UITest::Click("/Canvas/Start");
  ASSERT_TRUE(clicked) << clicked.message();
  EXPECT_EQ((*clicked)->name(), "Start");
  // The handler's target is the scene root named Canvas, which holds the only ConfirmView here.
  EXPECT_EQ(FindObjectOfType<ConfirmView>()->confirms, 1);
}

TEST(UICameraCanvas, CameraCanvasSitsBeforeItsCameraBelowOverlays) {
  test::TestWorld w;
  uitest::SetScreen(w.world());
  GameObject* eye = GameObject::Create("UICamera");
  Camera* camera = eye->AddComponent<Camera>();
  Canvas* world = uitest::MakeCanvas("WorldCanvas", 100);
  world->SetRenderMode(RenderMode::ScreenSpaceCamera);
  // Given explicitly, as this camera has no main camera tag.
  world->SetWorldCamera(camera);
  // Centred at x 700 and spanning 600..800, so the ray at 550 further down misses it.
  Button* far = MakeButton(world->transform(), "Far", {200, 0});

  // A plane 100 in front of the camera, scaled to fill its view.
  EXPECT_NEAR(world->transform()->position().z, 100.0f, 1e-3f);
  auto hits = EventSystem::current().RaycastAll({700, 500});
  // Guards the indexing of the first hit below.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), far->gameObject());
  EXPECT_EQ(hits[0].eventCamera.get(), camera);
  EXPECT_NEAR(hits[0].worldPosition.z, 100.0f, 1e-3f);
  EXPECT_EQ(UITest::Raycast({550, 500}), nullptr);
  auto center = UITest::ScreenCenter(far->gameObject());
  ASSERT_TRUE(center);
  // The point passes through the camera's projection and back, hence a tolerance instead of an
  // exact match.
  EXPECT_NEAR(center->x, 700.0f, 0.01f);

  // An overlay canvas is on top whatever the orders.
  Canvas* overlay = uitest::MakeCanvas("Overlay", -5);
  // Covers the same pixels as Far, and its canvas order of -5 is far below the other's 100, so
  // only the render mode can put it on top.
  Button* near = MakeButton(overlay->transform(), "Near", {200, 0});
  EXPECT_EQ(UITest::ClickAt({700, 500}), near->gameObject());
}
