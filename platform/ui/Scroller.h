#pragma once
// A recycling list view on a ScrollRect (same object): a delegate gives the cell
// count, each cell's size and the cell view for a data index; only cells in view
// exist, made from one template and recycled as they leave. Position 0 is the
// start (top or left); the scroller lays the content out itself. Jumps may tween.
#include <functional>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollerCellView.h"

namespace platform {

class Scroller;

// What a Scroller asks of its data. GetCellView usually takes a cell from
// scroller.GetCellView(template) and fills it for the data index.
struct IScrollerDelegate {
  virtual ~IScrollerDelegate() = default;
  virtual int GetNumberOfCells(Scroller& scroller) = 0;
  virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
  virtual ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

class Scroller : public Component {
 public:
  ZENUM_IN_CLASS(ScrollDirection, int32_t, Vertical = 0, Horizontal = 1)
  ZENUM_IN_CLASS(CellViewPosition, int32_t, Before = 0, After = 1)

  // A component delegate is forgotten once destroyed.
  IScrollerDelegate* Delegate() const;
  void SetDelegate(IScrollerDelegate* delegate);

  ScrollDirection scrollDirection() const { return scrollDirection_; }
  void SetScrollDirection(ScrollDirection d) { scrollDirection_ = d; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p) { padding_ = p; }
  ScrollRect* scrollRect() const;

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // The viewport's length along the scroll axis.
  float ScrollRectSize() const;
  // How far it can scroll: the content's length beyond the viewport.
  float ScrollSize() const;
  float ScrollPosition() const;
  // Clamped to 0..ScrollSize; the cells in view follow at once.
  void SetScrollPosition(float position);
  float NormalizedScrollPosition() const;

  // Asks the delegate again for count and sizes, recycles every cell and
  // shows the view at scrollPositionFactor (0 start .. 1 end) of ScrollSize.
  void ReloadData(float scrollPositionFactor = 0);
  // RefreshCellView on every cell in view.
  void RefreshActiveCellViews();
  // Scrolls so that data item `dataIndex` starts scrollerOffset (fraction of
  // the viewport) from the viewport's start, moved by cellOffset of the cell's
  // own size; with spacing, the gap before it shows too. Immediate for a zero
  // tween time, else an unscaled tween with that ease; jumpComplete at the end.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease tweenType = Ease::Linear, float tweenTime = 0,
                       std::function<void()> jumpComplete = nullptr);
  bool IsTweening() const;
  float GetScrollPositionForDataIndex(int dataIndex, CellViewPosition insertPosition) const;

  // A recycled cell made from `cellTemplate` (same identifier) or a new one,
  // active under the content; null for a null template.
  ScrollerCellView* GetCellView(ScrollerCellView* cellTemplate);
  ScrollerCellView* GetCellViewAtDataIndex(int dataIndex) const;
  std::vector<ScrollerCellView*> activeCellViews() const;
  // The first and last data index in view (-1 when none).
  int StartDataIndex() const;
  int EndDataIndex() const;

  void Awake() override;
  void OnDestroy() override;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  bool vertical() const { return scrollDirection_ == ScrollDirection::Vertical; }
  RectTransform* Content() const;
  void PrepareContent();
  void Measure();
  float CellStart(int index) const { return starts_[static_cast<size_t>(index)]; }
  void Recycle(ScrollerCellView* cell);
  void RefreshActive();
  void Place(ScrollerCellView& cell);

  ScrollDirection scrollDirection_ = ScrollDirection::Vertical;
  float spacing_ = 0;
  RectOffset padding_;

  IScrollerDelegate* delegate_ = nullptr;
  Ref<Object> delegateObject_;
  bool delegateIsObject_ = false;
  std::vector<float> sizes_;
  std::vector<float> starts_;
  float contentSize_ = 0;
  std::vector<Ref<ScrollerCellView>> active_;
  std::vector<Ref<ScrollerCellView>> recycled_;
  UIEvent<Vector2>::ListenerId scrollListener_ = 0;
  Ref<ScrollRect> listenedTo_;
};
ZCLASS(Scroller, Component,
       FIELDS(FIELD("scrollDirection", scrollDirection_), FIELD("spacing", spacing_), FIELD("padding", padding_)))

}  // namespace platform
