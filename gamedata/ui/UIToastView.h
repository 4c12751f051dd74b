#pragma once
// UIToastView: the parent of the toast lines, pooled as "UIToastView" in the
// UI pool and taken by the toast layer. Each OnShow takes a "UIToastText"
// from the UI pool under itself and shows the record on it; without the pool
// or the template nothing shows.
#include <memory>

#include "framework/states/IMonoView.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIToastModel.h"
#include "platform/core/Class.h"

class UIToastView : public Zindle::IMonoView<UIToastModel> {
 public:
  static constexpr const char* kLine = "UIToastText";

  void OnEnter(const std::shared_ptr<UIToastModel>&) override {}
  void OnShow(const ToastParam& param);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIToastView, platform::Component)
