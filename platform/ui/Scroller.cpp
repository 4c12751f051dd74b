/*
 * Shows a long list with only the cells that overlap the viewport. ReloadData asks the delegate
 * for all sizes and turns them into start offsets; until it runs there are no cells. From then on
 * each scroll, whether by the scroll rect's event, a tween or SetScrollPosition, ends in
 * RefreshActive, which recycles the cells that left and asks the delegate for those that entered.
 * The delegate in turn normally calls back into GetCellView, which draws on the recycled cells
 * before instantiating a new one.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <string>

#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/tween/Tweens.h"

namespace platform {

IScrollerDelegate* Scroller::Delegate() const {
  // Tells a destroyed object from a plain delegate that never had a Ref; without the flag the raw
  // pointer would be returned after its object is gone.
  if (delegateIsObject_ && !delegateObject_) return nullptr;
  return delegate_;
}

void Scroller::SetDelegate(IScrollerDelegate* delegate) {
  delegate_ = delegate;
  // Null for a delegate that is no Object; nothing here notices the end of such a delegate, so its
  // owner must clear it first.
  auto* object = dynamic_cast<Object*>(delegate);
  delegateIsObject_ = object != nullptr;
  delegateObject_.Reset(object);
}

ScrollRect* Scroller::scrollRect() const { return GetComponent<ScrollRect>(); }

RectTransform* Scroller::Content() const {
  ScrollRect* rect = scrollRect();
  return rect ? rect->content() : nullptr;
}

float Scroller::ScrollRectSize() const {
  ScrollRect* rect = scrollRect();
  if (!rect) return 0;
  Rect view = rect->viewport()->rect();
  return vertical() ? view.height : view.width;
}

float Scroller::ScrollSize() const { return std::max(0.0f, contentSize_ - ScrollRectSize()); }

float Scroller::ScrollPosition() const {
  RectTransform* content = Content();
  if (!content) return 0;
  Vector2 at = content->anchoredPosition();
  // Scrolling on moves the content up (y grows) or left (x falls), so the horizontal sign is
  // flipped. The value is not clamped and can lie outside 0..ScrollSize while the content is
  // pulled past an end.
  return vertical() ? at.y : -at.x;
}

void Scroller::SetScrollPosition(float position) {
  RectTransform* content = Content();
  if (!content) return;
  position = Mathf::Clamp(position, 0.0f, ScrollSize());
  Vector2 at = content->anchoredPosition();
  if (vertical()) {
    at.y = position;
  } else {
    at.x = -position;
  }
  content->SetAnchoredPosition(at);
  RefreshActive();
}

float Scroller::NormalizedScrollPosition() const {
  const float size = ScrollSize();
  return size > 0 ? ScrollPosition() / size : 0.0f;
}

void Scroller::PrepareContent() {
  RectTransform* content = Content();
  if (!content) return;
  // The content starts at the viewport's top (or left) edge and spans it across.
  if (vertical()) {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentSize_});
  } else {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({contentSize_, 0});
  }
}

// With top and bottom padding 10, spacing 5 and sizes 100 and 50, the starts are 10 and 115 and
// the content size is 165 + 10 = 175. Spacing goes only between cells.
void Scroller::Measure() {
  sizes_.clear();
  starts_.clear();
  IScrollerDelegate* source = Delegate();
  const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  float at = static_cast<float>(vertical() ? padding_.top : padding_.left);
  for (int i = 0; i < count; ++i) {
    // A negative size would let starts_ run backwards, and RefreshActive's binary search needs it
    // in ascending order.
    const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
    if (i > 0) at += spacing_;
    starts_.push_back(at);
    sizes_.push_back(size);
    at += size;
  }
  contentSize_ = at + static_cast<float>(vertical() ? padding_.bottom : padding_.right);
}

// Leaves active_ untouched, since callers are looping over it; they must drop the cell from that
// list themselves.
void Scroller::Recycle(ScrollerCellView* cell) {
  cell->active_ = false;
  cell->dataIndex_ = -1;
  cell->cellIndex_ = -1;
  cell->gameObject()->SetActive(false);
  recycled_.emplace_back(cell);
}

// The order matters: cells go back first because their indexes belong to the old sizes, Measure
// sets the contentSize_ that PrepareContent and ScrollSize use, and setting the position last
// brings in the new cells.
void Scroller::ReloadData(float scrollPositionFactor) {
  for (auto& ref : active_)
    if (ScrollerCellView* cell = ref.get()) Recycle(cell);
  active_.clear();
  Measure();
  PrepareContent();
  if (ScrollRect* rect = scrollRect()) rect->StopMovement();
  SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
}

void Scroller::Place(ScrollerCellView& cell) {
  RectTransform* rt = RectTransform::Require(cell.gameObject());
  const size_t i = static_cast<size_t>(cell.dataIndex_);
  if (vertical()) {
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // The cell stretches across the content, so its size delta is the padding taken off. Left 10
    // and right 20 make it 30 narrower and shift its centre by -5, which leaves exactly those
    // margins.
    rt->SetSizeDelta({-static_cast<float>(padding_.horizontal()), sizes_[i]});
    rt->SetAnchoredPosition({static_cast<float>(padding_.left - padding_.right) / 2, -starts_[i]});
  } else {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({sizes_[i], -static_cast<float>(padding_.vertical())});
    rt->SetAnchoredPosition({starts_[i], static_cast<float>(padding_.bottom - padding_.top) / 2});
  }
}

int Scroller::StartDataIndex() const {
  auto cells = activeCellViews();
  return cells.empty() ? -1 : cells.front()->dataIndex();
}

int Scroller::EndDataIndex() const {
  auto cells = activeCellViews();
  return cells.empty() ? -1 : cells.back()->dataIndex();
}

void Scroller::RefreshActive() {
  // Must come first: the loop below uses each cell without a null check.
  std::erase_if(active_, [](const Ref<ScrollerCellView>& c) { return !c; });
  // The items overlapping the viewport (the content may be pulled past an end).
  const float from = ScrollPosition();
  const float to = from + ScrollRectSize();
  int first = 0;
  int last = -1;
  const int count = NumberOfCells();
  if (count > 0 && to > from) {
    // Finds the last cell starting at or before the view's edge. With starts 10 and 115 and sizes
    // 100 and 50, an edge at 60 gives cell 0. An edge at 112 also gives cell 0, but that ends at
    // 110, so the next line but one moves on to cell 1. An edge before the first start gives -1,
    // raised to 0.
    first = static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), from) - starts_.begin()) - 1;
    first = std::max(first, 0);
    if (CellStart(first) + sizes_[static_cast<size_t>(first)] <= from && first + 1 < count) ++first;
    last = first;
    while (last + 1 < count && CellStart(last + 1) < to) ++last;
  }

  // Leaving cells go first, so that entering ones can reuse them.
  std::vector<Ref<ScrollerCellView>> kept;
  for (auto& ref : active_) {
    ScrollerCellView* cell = ref.get();
    if (cell->dataIndex_ < first || cell->dataIndex_ > last) {
      Recycle(cell);
    } else {
      kept.push_back(ref);
    }
  }
  active_ = std::move(kept);

  IScrollerDelegate* source = Delegate();
  for (int i = first; source && i <= last; ++i) {
    if (GetCellViewAtDataIndex(i)) continue;
    ScrollerCellView* cell = source->GetCellView(*this, i, i);
    // A null cell leaves a gap; the delegate is asked for it again at the next refresh.
    if (IsNull(cell)) continue;
    cell->dataIndex_ = i;
    cell->cellIndex_ = i;
    cell->active_ = true;
    if (RectTransform* content = Content(); content && cell->transform()->parent() != content)
      cell->transform()->SetParent(content, false);
    cell->gameObject()->SetActive(true);
    Place(*cell);
    active_.emplace_back(cell);
  }
  // Entering cells were appended at the end, but StartDataIndex and EndDataIndex read the first
  // and last entries.
  std::sort(active_.begin(), active_.end(), [](const Ref<ScrollerCellView>& a, const Ref<ScrollerCellView>& b) {
    return a->dataIndex_ < b->dataIndex_;
  });
}

void Scroller::RefreshActiveCellViews() {
  for (ScrollerCellView* cell : activeCellViews()) {
    World* world = cell->world();
    world->Guard("RefreshCellView", cell, [cell] { cell->RefreshCellView(); });
  }
}

ScrollerCellView* Scroller::GetCellView(ScrollerCellView* cellTemplate) {
  if (IsNull(cellTemplate)) return nullptr;
  // Without an identifier the template's instance ID serves as key, so only cells made from that
  // same template match.
  const std::string key = cellTemplate->cellIdentifier.empty() ? "#" + std::to_string(cellTemplate->GetInstanceID())
                                                               : cellTemplate->cellIdentifier;
  std::erase_if(recycled_, [](const Ref<ScrollerCellView>& c) { return !c; });
  // A reused cell still shows its former item, so the delegate has to fill it again. It joins
  // active_ only once RefreshActive has received it.
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    if ((*it)->poolKey_ != key) continue;
    ScrollerCellView* cell = it->get();
    recycled_.erase(it);
    cell->gameObject()->SetActive(true);
    return cell;
  }
  RectTransform* content = Content();
  ScrollerCellView* cell = content ? Instantiate(cellTemplate, content, false) : Instantiate(cellTemplate);
  if (!cell) return nullptr;
  cell->poolKey_ = key;
  cell->gameObject()->SetActive(true);
  return cell;
}

ScrollerCellView* Scroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (auto& ref : active_)
    if (ScrollerCellView* cell = ref.get(); cell && cell->dataIndex_ == dataIndex) return cell;
  return nullptr;
}

std::vector<ScrollerCellView*> Scroller::activeCellViews() const {
  std::vector<ScrollerCellView*> out;
  for (auto& ref : active_)
    if (ScrollerCellView* cell = ref.get()) out.push_back(cell);
  return out;
}

float Scroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPosition insertPosition) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  const float start = CellStart(dataIndex);
  return insertPosition == CellViewPosition::Before ? start : start + sizes_[static_cast<size_t>(dataIndex)];
}

// For a middle cell at 500 with size 100, spacing 10, a view of 300 and both offsets 0.5, the cell
// counts as 120 with its gaps: 500 - 150 + 60 - 10 = 400. The view's middle is then 550, the
// cell's centre. The first and last cells count only one gap.
void Scroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease tweenType,
                               float tweenTime, std::function<void()> jumpComplete) {
  const int count = NumberOfCells();
  if (count == 0) {
    if (jumpComplete) jumpComplete();
    return;
  }
  dataIndex = std::clamp(dataIndex, 0, count - 1);
  float cellOffsetPosition = 0;
  if (cellOffset != 0) {
    float cellSize = sizes_[static_cast<size_t>(dataIndex)];
    if (useSpacing) {
      cellSize += spacing_;
      if (dataIndex > 0 && dataIndex < count - 1) cellSize += spacing_;
    }
    cellOffsetPosition = cellSize * cellOffset;
  }
  float target = GetScrollPositionForDataIndex(dataIndex, CellViewPosition::Before) -
                 scrollerOffset * ScrollRectSize() + cellOffsetPosition;
  if (useSpacing) target -= spacing_;
  // Cells near either end may therefore stop short of the requested offset.
  target = Mathf::Clamp(target, 0.0f, ScrollSize());

  // Ends an earlier jump, which would otherwise keep setting the position against this one.
  Tweens::Kill(this);
  if (ScrollRect* rect = scrollRect()) rect->StopMovement();
  if (tweenTime <= 0 || target == ScrollPosition()) {
    SetScrollPosition(target);
    if (jumpComplete) jumpComplete();
    return;
  }
  // The tween can outlive the scroller, so its callbacks hold a Ref and do nothing once it is
  // gone.
  Ref<Scroller> self(this);
  auto tween = Tweens::To([self] { return self ? self->ScrollPosition() : 0.0f; },
                          [self](float p) {
                            if (self) self->SetScrollPosition(p);
                          },
                          target, tweenTime)
                   .SetEase(tweenType)
                   .SetUnscaled(true)
                   .SetTarget(this);
  if (jumpComplete) tween.OnComplete(std::move(jumpComplete));
}

bool Scroller::IsTweening() const { return Tweens::IsTweening(this); }

void Scroller::Awake() {
  if (ScrollRect* rect = scrollRect()) {
    // Remembered so that OnDestroy removes the listener from the very rect it was added to.
    listenedTo_.Reset(rect);
    Ref<Scroller> self(this);
    scrollListener_ = rect->onValueChanged().AddListener([self](Vector2) {
      if (self) self->RefreshActive();
    });
  }
  PrepareContent();
}

void Scroller::OnDestroy() {
  if (ScrollRect* rect = listenedTo_.get()) rect->onValueChanged().RemoveListener(scrollListener_);
}

}  // namespace platform
