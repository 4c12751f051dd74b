#pragma once
// UISelectorGroup: keeps one of its items selected. Selecting tells every item
// in list order whether it is the one, then raises onSelect with it (also for
// an item outside the list, which deselects all). Items that are engine
// objects drop out of the notices once destroyed.
#include <functional>
#include <vector>

#include "framework/utilities/InterfaceRef.h"
#include "framework/widgets/IUISelector.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace Zindle {

class UISelectorGroup : public platform::Component {
 public:
  std::vector<InterfaceRef<IUISelector>> selectorList;
  InterfaceRef<IUISelector> selector;  // null until the first selection
  std::function<void(IUISelector*)> onSelect;

  // Appends the item unless the list already holds it.
  virtual void AddSelector(IUISelector* item);
  // The item at `index`; an index outside the list is ignored with a warning.
  virtual void OnSelect(int index);
  virtual void OnSelect(IUISelector* item);
  virtual IUISelector* GetSelector() const { return selector.get(); }
  int Count() const { return static_cast<int>(selectorList.size()); }

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  void RaiseSelect();
};
ZCLASS(UISelectorGroup, platform::Component)

}  // namespace Zindle
