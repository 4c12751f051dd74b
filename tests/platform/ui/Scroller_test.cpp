#include "platform/ui/Scroller.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "UITestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITest.h"

using namespace platform;

namespace {

class NumberCell : public ScrollerCellView {
 public:
  int shown = -1;
  int entries = 0;
  int refreshes = 0;
  void OnEnter(int number) {
    shown = number;
    ++entries;
  }
  void RefreshCellView() override { ++refreshes; }
};
ZCLASS_NAMED(NumberCell, "UITest.NumberCell", ScrollerCellView)

// A hundred numbers, each cell 100 high, all from one template.
class NumberList : public Component, public IScrollerDelegate {
 public:
  NumberCell* cellTemplate = nullptr;
  int count = 100;
  int GetNumberOfCells(Scroller&) override { return count; }
  float GetCellViewSize(Scroller&, int) override { return 100; }
  ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex, int) override {
    auto* cell = static_cast<NumberCell*>(scroller.GetCellView(cellTemplate));
    cell->OnEnter(dataIndex);
    return cell;
  }
};

class ScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(w.world());
    Canvas* canvas = uitest::MakeCanvas();
    // A 300 x 500 list in the screen's middle: five cells in view.
    RectTransform* view = uitest::MakeRect(canvas->transform(), "List", {}, {300, 500});
    view->gameObject()->AddComponent<Image>();
    content = uitest::MakeRect(view, "Content");
    scrollRect = view->gameObject()->AddComponent<ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetHorizontal(false);
    scrollRect->SetMovementType(ScrollRect::MovementType::Clamped);
    scrollRect->SetInertia(false);
    scroller = view->gameObject()->AddComponent<Scroller>();

    RectTransform* templ = uitest::MakeRect(canvas->transform(), "CellTemplate");
    templ->gameObject()->AddComponent<Image>();
    list = canvas->gameObject()->AddComponent<NumberList>();
    list->cellTemplate = templ->gameObject()->AddComponent<NumberCell>();
    templ->gameObject()->SetActive(false);
    scroller->SetDelegate(list);
  }

  int Instances() const { return static_cast<int>(content->GetComponentsInChildren<NumberCell>(true).size()); }

  // Every cell in view shows its own data item, in its own slot, and the
  // range covers exactly what the viewport sees.
  void ExpectConsistent(int first, int last) {
    auto cells = scroller->activeCellViews();
    ASSERT_EQ(static_cast<int>(cells.size()), last - first + 1);
    for (size_t i = 0; i < cells.size(); ++i) {
      auto* cell = static_cast<NumberCell*>(cells[i]);
      EXPECT_EQ(cell->dataIndex(), first + static_cast<int>(i));
      EXPECT_EQ(cell->shown, cell->dataIndex());
      EXPECT_TRUE(cell->gameObject()->activeSelf());
      auto* rt = static_cast<RectTransform*>(cell->transform());
      EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -100.0f * static_cast<float>(cell->dataIndex()));
    }
    EXPECT_LE(Instances(), 6);
  }

  test::TestWorld w;
  RectTransform* content = nullptr;
  ScrollRect* scrollRect = nullptr;
  Scroller* scroller = nullptr;
  NumberList* list = nullptr;
};

}  // namespace

TEST_F(ScrollerTest, RecyclesFiveVisibleCellsAcrossAHundredItems) {
  scroller->ReloadData(0);
  EXPECT_EQ(scroller->NumberOfCells(), 100);
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 9500.0f);
  ExpectConsistent(0, 4);
  EXPECT_EQ(Instances(), 5);

  // Half a cell down six are in view; then further, cell by cell.
  for (float position : {50.0f, 250.0f, 900.0f, 4321.0f, 9500.0f, 120.0f}) {
    scroller->SetScrollPosition(position);
    const int first = static_cast<int>(position / 100);
    const int last = std::min(99, static_cast<int>((position + 499.999f) / 100));
    ExpectConsistent(first, last);
  }
  scroller->RefreshActiveCellViews();
  for (ScrollerCellView* cell : scroller->activeCellViews()) EXPECT_EQ(static_cast<NumberCell*>(cell)->refreshes, 1);

  // Reloading at the end shows the last five.
  scroller->ReloadData(1);
  ExpectConsistent(95, 99);
}

TEST_F(ScrollerTest, DragScrollsAndReentersTheRightData) {
  scroller->ReloadData(0);
  w->Step();
  // Dragging up by 230 pixels pulls the content up (from where the drag
  // began, the first 10-pixel step): items 2..7 come into view.
  ASSERT_TRUE(UITest::Drag("/Canvas/List", {0, 230}, 23));
  w->Step();
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 220.0f);
  EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1.0f - 220.0f / 9500.0f);
  ExpectConsistent(2, 7);

  // A finger over frames, the other way.
  InputScript::BeginTouch(1, {500, 500});
  w->Step();
  for (int y = 480; y >= 380; y -= 20) {
    InputScript::MoveTouch(1, {500, static_cast<float>(y)});
    w->Step();
  }
  InputScript::EndTouch(1);
  w->Step();
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 120.0f);
  ExpectConsistent(1, 6);
}

TEST_F(ScrollerTest, JumpToDataIndexTweensThereAndReentersCells) {
  scroller->ReloadData(0);
  int completions = 0;
  scroller->JumpToDataIndex(50, 0.1f, 0, true, Ease::InExpo, 0.1f, [&] { ++completions; });
  EXPECT_TRUE(scroller->IsTweening());
  EXPECT_EQ(completions, 0);
  w->StepSeconds(0.2);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_EQ(completions, 1);
  // Item 50 starts a tenth of the viewport (50) below the top.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 4950.0f);
  ExpectConsistent(49, 54);

  // Immediate jumps, clamped at the ends.
  scroller->JumpToDataIndex(99);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 9500.0f);
  ExpectConsistent(95, 99);
  scroller->JumpToDataIndex(0, 0.5f);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.0f);
}

TEST_F(ScrollerTest, SpacingAndPaddingPlaceCellsAndJumps) {
  scroller->SetSpacing(10);
  scroller->SetPadding({5, 15, 20, 30});
  scroller->ReloadData(0);
  // 20 + 100 x 100 + 99 x 10 + 30
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 11040.0f - 500.0f);
  EXPECT_FLOAT_EQ(scroller->GetScrollPositionForDataIndex(3, Scroller::CellViewPosition::Before), 350.0f);
  auto* cell = static_cast<RectTransform*>(scroller->GetCellViewAtDataIndex(1)->transform());
  EXPECT_FLOAT_EQ(cell->anchoredPosition().y, -130.0f);
  EXPECT_FLOAT_EQ(cell->rect().width, 280.0f);
  // With spacing the gap before the cell shows; half a cell lower with cellOffset.
  scroller->JumpToDataIndex(3, 0, 0, true);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 340.0f);
  scroller->JumpToDataIndex(3, 0, 0.5f, false);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 400.0f);
  // Fewer items than fit: nothing to scroll.
  list->count = 3;
  scroller->ReloadData(1);
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0.0f);
  EXPECT_EQ(scroller->activeCellViews().size(), 3u);
}
