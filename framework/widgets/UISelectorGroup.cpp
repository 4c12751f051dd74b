/*
 * Records the chosen item, notifies the list and raises the group's event, in that order.
 */
#include "framework/widgets/UISelectorGroup.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace Zindle {

void UISelectorGroup::AddSelector(IUISelector* item) {
  if (std::find(selectorList.begin(), selectorList.end(), item) != selectorList.end()) return;
  selectorList.emplace_back(item);
}

void UISelectorGroup::OnSelect(int index) {
  if (index < 0 || index >= Count()) {
    platform::Debug::LogWarning("[Zindle UISelectorGroup] OnSelect: index " + std::to_string(index) +
                                " is outside the " + std::to_string(Count()) + " items; ignored");
    return;
  }
  // Goes through the virtual overload, so a derived group's own selection runs for an index too.
  OnSelect(selectorList[static_cast<std::size_t>(index)].get());
}

void UISelectorGroup::OnSelect(IUISelector* item) {
  // Set before the notices, so an item that asks the group for its selector already gets the new
  // one.
  selector = item;
  // A copy: an item's notice may add items.
  std::vector<InterfaceRef<IUISelector>> items = selectorList;
  for (const auto& entry : items)
    if (IUISelector* s = entry.get()) s->OnSelectChange(s == item);
  RaiseSelect();
}

void UISelectorGroup::RaiseSelect() {
  if (onSelect) onSelect(selector.get());
}

}  // namespace Zindle
