/*
 * Fills, resets and releases the parameter that carries a race's outcome to the result popup.
 */
#include "racers/result/UIDungeonResultPopupParam.h"

#include "gamedata/ui/UIManager.h"

UIDungeonResultPopupParam* UIDungeonResultPopupParam::Create(bool isWin, int32_t gold, int32_t trophy) {
  UIDungeonResultPopupParam* param = Create();
  // Written after the inherited Create, because Initialize sets these three back to a loss with no
  // gains.
  param->isWin = isWin;
  param->gold = gold;
  param->trophy = trophy;
  return param;
}

void UIDungeonResultPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
  isWin = false;
  gold = 0;
  trophy = 0;
}

void UIDungeonResultPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Must stay last: the parameter is given up here and its fields should not be used afterwards.
  Dispose(this);
}
