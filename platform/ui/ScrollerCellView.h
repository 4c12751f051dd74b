#pragma once
// One cell of a Scroller, made from a cell template and recycled: the
// scroller sets which data item it shows when it enters the view. Cells with
// the same cellIdentifier (or from the same template) are interchangeable.
#include <string>

#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

class ScrollerCellView : public Component {
 public:
  std::string cellIdentifier;

  // The data item shown, and its place among the cells; -1 while recycled.
  int dataIndex() const { return dataIndex_; }
  int cellIndex() const { return cellIndex_; }
  // In the view (not recycled).
  bool active() const { return active_; }

  // Redraws from its data; the scroller's RefreshActiveCellViews calls it.
  virtual void RefreshCellView() {}

 private:
  friend class Scroller;
  int dataIndex_ = -1;
  int cellIndex_ = -1;
  bool active_ = false;
  std::string poolKey_;  // what GetCellView matches a recycled cell by
};
ZCLASS(ScrollerCellView, Component, FIELDS(cellIdentifier))

}  // namespace platform
