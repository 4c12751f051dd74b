#pragma once
// The race result popup's parameter: won or lost and the gold and trophies
// shown as earned. The race result replies build it; the result popup reads it.
#include <cstdint>

#include "framework/popups/UIBasePopupParam.h"

class UIDungeonResultPopupParam : public Zindle::UIBasePopupParam<UIDungeonResultPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIDungeonResultPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  bool isWin = false;
  int32_t gold = 0;
  int32_t trophy = 0;

  using UIBasePopupParam::Create;
  static UIDungeonResultPopupParam* Create(bool isWin, int32_t gold, int32_t trophy);

  // Base clear, then the UI root's popup root and the template's name and path.
  void Initialize() override;
  void OnExit() override;
};
