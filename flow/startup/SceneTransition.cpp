/*
 * Hands the caller's callbacks to the UI's transition object and builds the delayed predicate that
 * tells it when to open.
 */
#include "flow/startup/SceneTransition.h"

#include <utility>

#include "gamedata/ui/UIManager.h"

namespace SceneTransition {

void Show(std::function<void()> onCovered, std::function<bool()> ready) {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UITransition* transition = ui ? ui->Transition.get() : nullptr;
  if (!transition) {
    if (onCovered) onCovered();
    return;
  }
  transition->Show()
      .SetFadeOut(UIWipe::Callback(transition,
                                   [onCovered = std::move(onCovered)] {
                                     if (onCovered) onCovered();
                                   }))
      .SetFadeWait(UIWipe::Callback(), std::move(ready));
}

// The time sits in a shared pointer so that copies of the predicate count together; -1 means no
// call has been made yet. If loading was last seen at 12.0, a call at 12.9 answers false and one
// at 13.0 true. If it is never seen, the delay runs from the first call.
std::function<bool()> OneSecondAfter(std::function<bool()> isLoading) {
  auto goneAt = std::make_shared<double>(-1);
  return [goneAt, isLoading = std::move(isLoading)] {
    const double now = platform::Time::unscaledTimeAsDouble();
    if (isLoading && isLoading()) {
      *goneAt = now;
      return false;
    }
    if (*goneAt < 0) *goneAt = now;
    return now - *goneAt >= kOpenDelay;
  };
}

}  // namespace SceneTransition
