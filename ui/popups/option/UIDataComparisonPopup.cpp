/*
 * Puts two user records on two cards and runs the action list that belongs to the clicked one. The
 * local card reads the live user record, while the server card reads the copy held by the popup
 * parameter. Both clicks go through one helper that empties the chosen list, closes the popup and
 * only then runs the actions.
 */
#include "ui/popups/option/UIDataComparisonPopup.h"

#include <string>
#include <utility>

#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/NumberFormat.h"

namespace {

void ComparisonText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->SetText(text);
}

}  // namespace

UIDataComparisonPopupParam* UIDataComparisonPopupParam::Create(const UserData::UserMain& main) {
  UIDataComparisonPopupParam* param = Create();
  // The record is copied in after the plain Create, because Initialize resets main to a blank one.
  param->main = main;
  return param;
}

void UIDataComparisonPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
  // A reused parameter must not show the record of an earlier opening.
  main = UserData::UserMain();
}

void UIDataComparisonPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Both lists are emptied before Dispose, so callbacks and whatever they captured do not stay
  // with a pooled parameter.
  onConfirmCallback.clear();
  onCancelCallback.clear();
  Dispose(this);
}

UIDataComparisonPopupParam* UIDataComparisonPopupModel::Param() const {
  // Null when there is no parameter or it has another type, so callers test the result.
  return dynamic_cast<UIDataComparisonPopupParam*>(BaseParam);
}

void UIDataComparisonElement::SetData(const UserData::UserMain& main) {
  // The experience needed for the next level is both the bar's divisor and the right side of the
  // text: 30 of 120 sets the bar to 0.25.
  const float next = main.GetNextLevelUserExp();
  ComparisonText(textLevel, std::to_string(main.level));
  if (platform::Slider* slider = sliderExp.get())
    slider->SetValue(next > 0 ? static_cast<float>(main.exp) / next : 0.0f);
  ComparisonText(textExp, std::to_string(main.exp) + "/" + platform::ToString(next));
  ComparisonText(textGold, std::to_string(main.gold));
  ComparisonText(textTrophy, std::to_string(main.trophy));
}

void UIDataComparisonElement::SetTitle(const std::string& title) { ComparisonText(textTitle, title); }

void UIDataComparisonElement::OnClick() {
  // A card that was never given a click event ignores the click.
  if (callback) callback();
}

void UIDataComparisonPopupView::OnEnter(const std::shared_ptr<UIDataComparisonPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UIDataComparisonPopupView::OnRefresh() {
  if (UIDataComparisonElement* local = elemLocal.get()) {
    // With no local record the numbers keep what the card showed before, but the title and click
    // are still set.
    if (const UserData::UserMain* main = Data::User::Main()) local->SetData(*main);
    local->SetTitle(LocalizeManager::Localize("LOC_Common_24"));
    // Setting the event replaces the former one, so repeated refreshes never make a click run
    // twice. The lambda holds the raw view pointer, so the card must not be clicked after the view
    // is gone.
    local->SetClickEvent([this] { OnLocalDataClick(); });
  }
  if (UIDataComparisonElement* server = elemServer.get()) {
    if (UIDataComparisonPopupParam* param = Model ? Model->Param() : nullptr) server->SetData(param->main);
    server->SetTitle(LocalizeManager::Localize("LOC_Common_25"));
    server->SetClickEvent([this] { OnServerDataClick(); });
  }
}

namespace {

// The choice is taken out before the close, which gives the parameter back
// to its pool; then it runs once.
void CloseThenRun(UIDataComparisonPopupView& view, Zindle::PopupActions& choice) {
  // The exchange leaves the parameter's list empty, so a second click finds nothing left to run.
  Zindle::PopupActions actions = std::exchange(choice, {});
  view.OnCloseClick();
  // The loop walks a local list and no longer uses the view or the parameter, so an action may
  // open another popup or reuse the parameter.
  for (auto& action : actions)
    if (action) action();
}

}  // namespace

void UIDataComparisonPopupView::OnLocalDataClick() {
  // This local pointer keeps the model alive while the close runs, even if the view lets go of its
  // own.
  std::shared_ptr<UIDataComparisonPopupModel> model = Model;
  if (UIDataComparisonPopupParam* param = model ? model->Param() : nullptr)
    CloseThenRun(*this, param->onCancelCallback);
}

void UIDataComparisonPopupView::OnServerDataClick() {
  // Holds the model as in OnLocalDataClick; with no model or parameter the click does nothing and
  // the popup stays open.
  std::shared_ptr<UIDataComparisonPopupModel> model = Model;
  if (UIDataComparisonPopupParam* param = model ? model->Param() : nullptr)
    CloseThenRun(*this, param->onConfirmCallback);
}

void UIDataComparisonPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIDataComparisonPopupParam>());
}
