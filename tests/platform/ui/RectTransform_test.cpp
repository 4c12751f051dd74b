#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/AssetTestTypes.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

namespace {

void ExpectVec(const Vector2& actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
void ExpectVec(const Vector3& actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = uitest::MakeRect(nullptr, "Parent", {}, {400, 200});
    child = uitest::MakeRect(parent, "Child");
  }
  test::TestWorld w;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

}  // namespace

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSizeDelta) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;
    Vector2 localXY;
  };
  const Case cases[] = {
      // Centre anchors: size is the size delta; the pivot sits at the anchored position.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
      // Stretched: parent size plus the delta, measured from the parent's centre.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
      // Top edge, pivot at the top: the reference point is the parent's top centre.
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {-200, -30, 400, 30}, {0, 95}},
      // Bottom-left corner with a bottom-left pivot.
      {{0, 0}, {0, 0}, {0, 0}, {60, 40}, {5, 5}, {0, 0, 60, 40}, {-195, -95}},
  };
  for (const Case& c : cases) {
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.rect);
    ExpectVec(Vector2{child->localPosition().x, child->localPosition().y}, c.localXY);
    ExpectVec(child->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAndReadBack) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  ExpectVec(child->offsetMin(), {10, 20});
  ExpectVec(child->offsetMax(), {-30, -40});
  EXPECT_EQ(child->rect().size().x, 360.0f);
  EXPECT_EQ(child->rect().size().y, 140.0f);
  // The rect's corners in parent space are the parent's edges moved by the offsets.
  auto corners = child->GetWorldCorners();
  ExpectVec(corners[0], {-190, -80, 0});
  ExpectVec(corners[2], {170, 60, 0});

  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 100.0f);
  EXPECT_FLOAT_EQ(child->sizeDelta().x, -300.0f);
}

TEST_F(RectTransformTest, ParentResizeAndReparentKeepAnchoredPosition) {
  child->SetAnchorMin({0.5f, 1});
  child->SetAnchorMax({0.5f, 1});
  child->SetAnchoredPosition({0, -50});
  EXPECT_FLOAT_EQ(child->localPosition().y, 50.0f);

  parent->SetSizeDelta({400, 600});  // the top edge moves up by 200
  ExpectVec(child->anchoredPosition(), {0, -50});
  EXPECT_FLOAT_EQ(child->localPosition().y, 250.0f);

  // Under another parent without keeping the world pose: same anchored position.
  RectTransform* other = uitest::MakeRect(nullptr, "Other", {1000, 0}, {100, 100});
  child->SetParent(other, false);
  ExpectVec(child->anchoredPosition(), {0, -50});
  EXPECT_FLOAT_EQ(child->localPosition().y, 0.0f);
  // Keeping the world pose instead.
  Vector3 world = child->position();
  child->SetParent(parent, true);
  ExpectVec(child->position(), world);
}

TEST_F(RectTransformTest, RotationMirrorAndSpaceConversions) {
  child->SetSizeDelta({100, 50});
  child->SetAnchoredPosition({100, 0});
  child->SetLocalEulerAngles({0, 0, 90});
  auto corners = child->GetWorldCorners();
  // Turned a quarter: the bottom-left corner comes to (125, -50).
  ExpectVec(corners[0], {125, -50, 0});

  // Mirrored on x: the same area, its corners swapped left for right.
  child->SetLocalEulerAngles({0, 0, 0});
  child->SetLocalScale({-1, 1, 1});
  corners = child->GetWorldCorners();
  ExpectVec(corners[0], {150, -25, 0});
  ExpectVec(corners[2], {50, 25, 0});

  // A world point in another rect's space, and a screen point into a rect (overlay: no camera).
  RectTransform* other = uitest::MakeRect(nullptr, "Other", {300, 300});
  Vector3 local = other->InverseTransformPoint(child->position());
  ExpectVec(local, {-200, -300, 0});
  Vector2 inRect;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {110, 10}, nullptr, inRect));
  ExpectVec(inRect, {-10, 10});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {140, 20}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {160, 20}));
}

TEST(Canvas, RootRectFollowsScreenAndScaler) {
  test::TestWorld w;
  uitest::SetScreen(w.world(), 1080, 1920);
  Canvas* canvas = uitest::MakeCanvas();
  auto* rt = static_cast<RectTransform*>(canvas->transform());
  EXPECT_EQ(rt->rect().size().x, 1080.0f);
  ExpectVec(rt->position(), {540, 960, 0});

  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({720, 1280});
  scaler->SetMatchWidthOrHeight(1);
  uitest::SetScreen(w.world(), 1440, 2560);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  ExpectVec(rt->rect().size(), {720, 1280});
  ExpectVec(rt->lossyScale(), {2, 2, 2});
  // A stretched child fills the canvas whatever the screen.
  RectTransform* full = uitest::MakeRect(rt, "Full");
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  full->SetSizeDelta({0, 0});
  uitest::SetScreen(w.world(), 720, 1280);
  Canvas::ForceUpdateCanvases();
  ExpectVec(full->rect().size(), {720, 1280});
  ExpectVec(full->GetWorldCorners()[2], {720, 1280, 0});
}

TEST(RectTransformTemplate, FieldsLoadAndClonesKeepLayoutUnderNewParents) {
  assettest::ContentWorld w;
  w.Write("Resources/UI/Badge.prefab.json", R"({"transform": {"type": "RectTransform",
      "position": {"x": 0, "y": 0, "z": 3},
      "fields": {"anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
                 "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 80, "y": 40},
                 "anchoredPosition": {"x": 10, "y": -20}}},
      "children": [{"name": "Fill", "transform": {"type": "RectTransform", "fields": {
          "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": -10, "y": -10}}}}]})");
  GameObject* badge = Resources::Load<GameObject>("UI/Badge");
  ASSERT_NE(badge, nullptr);
  RectTransform* panel = uitest::MakeRect(nullptr, "Panel", {}, {300, 300});

  GameObject* clone = Instantiate(badge, panel, false);
  ASSERT_NE(clone, nullptr);
  auto* rt = dynamic_cast<RectTransform*>(clone->transform());
  ASSERT_NE(rt, nullptr);
  ExpectVec(rt->anchoredPosition(), {10, -20});
  ExpectVec(rt->localPosition(), {10, 130, 3});  // measured from the panel's top edge
  auto* fill = dynamic_cast<RectTransform*>(rt->Find("Fill"));
  ASSERT_NE(fill, nullptr);
  ExpectVec(fill->rect().size(), {70, 30});

  // A placement by world position wins over the template's anchored position.
  GameObject* placed = Instantiate(badge, Vector3{5, 6, 0}, Quaternion::identity(), panel);
  ASSERT_NE(placed, nullptr);
  ExpectVec(placed->transform()->position(), {5, 6, 0});
}
