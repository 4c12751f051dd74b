/*
 * Selects a tab and lays out the whole row in one pass over the list. Each step places one band
 * and moves lastAnchorX to its right edge, so bands depend on list order and on the reset at the
 * start of the pass.
 */
#include "framework/widgets/UISelectorGroupMenuTab.h"

#include <vector>

#include "platform/ui/UITweens.h"

namespace Zindle {

using platform::RectTransform;
using platform::Vector2;

void UISelectorGroupMenuTab::OnSelect(IUISelector* item, bool isAnimation) {
  // OnResize compares against selector to find the wide band, so this must precede the loop.
  selector = item;
  lastAnchorX = 0.0f;
  std::vector<InterfaceRef<IUISelector>> items = selectorList;
  for (const auto& entry : items) {
    IUISelector* s = entry.get();
    if (s == nullptr) continue;
    OnResize(s, isAnimation);
    const bool isSelected = s == item;
    // An item with a rect hears only the two-argument notice from here, the others only the plain
    // one.
    if (auto* rect = dynamic_cast<IUISelectorRectTransform*>(s)) {
      rect->OnSelectChange(isSelected, isAnimation);
    } else {
      s->OnSelectChange(isSelected);
    }
  }
  RaiseSelect();
}

void UISelectorGroupMenuTab::OnResize(IUISelector* item, bool isAnimation) {
  auto* rectItem = dynamic_cast<IUISelectorRectTransform*>(item);
  if (rectItem == nullptr) return;
  const int n = Count();
  const bool isSelected = item == selector.get();
  // With 4 tabs and minAnchorXRate 0.8, an unselected tab gets 0.2 and the selected one 1 - 0.2 *
  // 3 = 0.4, which fills the width.
  float w = (1.0f / static_cast<float>(n)) * minAnchorXRate;
  if (isSelected) w = 1.0f - w * static_cast<float>(n - 1);
  const float x0 = lastAnchorX;
  const float x1 = x0 + w;
  const Vector2 anchorMin{x0, 0.0f};
  const Vector2 anchorMax{x1, 1.0f};
  RectTransform* rect = rectItem->rectTransform();
  RectTransform* highlight = isSelected ? rtForgroundImage.get() : nullptr;

  if (isAnimation) {
    platform::TweenAnchorMin(rect, anchorMin, kResizeDuration);
    platform::TweenAnchorMax(rect, anchorMax, kResizeDuration);
    if (highlight != nullptr) {
      // The update callbacks run after this call has returned, so they hold a Ref and check it at
      // each step in case the highlight is gone.
      platform::Ref<RectTransform> h(highlight);
      // Offsets back to zero at every step: the highlight fills its band exactly.
      platform::TweenAnchorMin(highlight, anchorMin, kResizeDuration).OnUpdate([h] {
        if (RectTransform* r = h.get()) r->SetOffsetMin(Vector2::zero());
      });
      platform::TweenAnchorMax(highlight, anchorMax, kResizeDuration).OnUpdate([h] {
        if (RectTransform* r = h.get()) r->SetOffsetMax(Vector2::zero());
      });
    }
  } else {
    if (highlight != nullptr) {
      highlight->SetAnchorMin(anchorMin);
      highlight->SetAnchorMax(anchorMax);
    }
    if (rect != nullptr) {
      rect->SetAnchorMin(anchorMin);
      rect->SetAnchorMax(anchorMax);
    }
  }
  lastAnchorX = x1;
}

}  // namespace Zindle
