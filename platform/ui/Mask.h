#pragma once
// A mask over its children's drawing. Data only: nothing is drawn, and
// raycasts are not clipped by it.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  bool showMaskGraphic_ = true;
};
ZCLASS(Mask, Component, FIELDS(FIELD("showMaskGraphic", showMaskGraphic_)))

}  // namespace platform
