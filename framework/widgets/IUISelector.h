#pragma once
// IUISelector: an item of a UISelectorGroup, told whether it is the selected one.

namespace Zindle {

class IUISelector {
 public:
  virtual ~IUISelector() = default;
  virtual void OnSelectChange(bool isSelect) = 0;
};

}  // namespace Zindle
