/*
 * Fills the player's counters and keeps the tab group in step with the page shown. Start registers
 * the tabs, and UISampleState then calls OnRefresh and OnRefreshTab after each page change.
 */
#include "samples/shell/UISampleView.h"

#include <string>

#include "platform/core/CompositeFormat.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/shell/UISamplePages.h"

namespace Zindle::Demo {

void UISampleView::Start() {
  IUIBaseView::Start();
  UISelectorGroupMenuTab* group = toggleGroup.get();
  if (group == nullptr) return;
  for (ExampleUIMenuTab* tab :
       {toggleTab1.get(), toggleTab2.get(), toggleTab3.get(), toggleTab4.get(), toggleTab5.get()}) {
    if (tab != nullptr) group->AddSelector(tab);
  }
  // Comes after the loop, so the group already knows tab 3 when it is selected.
  if (toggleTab3) group->OnSelectForce(toggleTab3.get());
}

void UISampleView::OnRefresh() {
  const UserData::ExampleUser* user = UserData::ExampleUserDataManager::User();
  // Without a user the texts keep what they showed before.
  if (user == nullptr) return;
  if (textUserLevel) textUserLevel->SetText(std::to_string(user->level));
  // An exp of 40 reads "40 / 100"; a failed format gives an empty text.
  if (textUserExp) textUserExp->SetText(platform::Format("{0} / {1}", user->exp, 100).value_or(""));
  if (textGold) textGold->SetText(std::to_string(user->gold));
  if (textGem) textGem->SetText(std::to_string(user->gem));
}

void UISampleView::OnRefreshTab(const UIState* state) {
  if (state == nullptr || !toggleGroup) return;
  // Stays null for a state that is none of the five pages, which leaves the selection alone.
  ExampleUIMenuTab* tab = nullptr;
  if (dynamic_cast<const UISample1State*>(state)) tab = toggleTab1.get();
  if (dynamic_cast<const UISample2State*>(state)) tab = toggleTab2.get();
  if (dynamic_cast<const UISample3State*>(state)) tab = toggleTab3.get();
  if (dynamic_cast<const UISample4State*>(state)) tab = toggleTab4.get();
  if (dynamic_cast<const UISample5State*>(state)) tab = toggleTab5.get();
  if (tab != nullptr) toggleGroup->OnSelect(tab);
}

void UISampleView::RefreshTab(IUISelector* selector, bool isActive) {
  // Only a tab turning active is passed on.
  if (isActive && toggleGroup) toggleGroup->OnSelect(selector);
}

}  // namespace Zindle::Demo
