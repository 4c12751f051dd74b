/*
 * Closes the topmost live popup, either directly or through a free function that popups can call
 * without knowing the manager's type.
 */
#include "samples/shell/UIPopupManager_NonFramework.h"

namespace Zindle::Demo {

void CloseTopPopupNonFramework() {
  if (UIPopupManager_NonFramework* manager = UIPopupManager_NonFramework::Instance()) manager->ClosePopup();
}

void UIPopupManager_NonFramework::ClosePopup() {
  // A popup destroyed meanwhile has left by itself.
  while (!stack.empty() && !stack.back()) stack.pop_back();
  if (stack.empty()) return;
  platform::Ref<UIBasePopup<>> top = stack.back();
  // Popped before OnExit, so a ClosePopup made during it would reach the next popup, not this one
  // again.
  stack.pop_back();
  top->OnExit();
  platform::Destroy(top->gameObject());
}

}  // namespace Zindle::Demo
