/*
 * Places popup parameters under the shared root and drains their action lists.
 */
#include "samples/popups/ExampleUIPopupFrame.h"

#include <utility>

#include "samples/shell/ExampleUIManager.h"

namespace Zindle::UI {

void InitializeExamplePopup(detail::PopupParamData& param, std::string popupName) {
  param.popupRoot = Demo::ExampleUIManager::Instance()->UIPopupRoot();
  param.popupPath = kExamplePopupPath;
  param.popupName = std::move(popupName);
}

void RunOnce(PopupActions& actions) {
  // Walking a local list keeps the loop valid even if an action refills the original.
  PopupActions taken = std::exchange(actions, {});
  for (auto& action : taken)
    if (action) action();
}

}  // namespace Zindle::UI
