/*
 * The constant below is initialised for its side effect: it ties the popup's state to the open
 * event. The state hands its parameter to the model, and the view renews its buttons on entry. A
 * language choice comes back as an event, which the state applies before it asks the view to
 * redraw.
 */
#include "samples/popups/ExampleUILanguagePopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/ExampleResourceManager.h"

namespace Zindle::UI {

namespace {
[[maybe_unused]] const bool kLanguagePopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUILanguagePopupState>(Demo::ExampleEventName::OpenLanguagePopup);
}  // namespace

void ExampleUILanguagePopupView::OnEnter(const std::shared_ptr<ExampleUILanguagePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUILanguagePopupView::OnRefresh() {
  for (auto& frame : languageFrames)
    if (Demo::ExampleUILanguageFrame* button = frame.get()) button->OnRenewal();
}

void ExampleUILanguagePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUILanguagePopupParam>());
}

void ExampleUILanguagePopupState::OnEvent(EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  if (msg.Msg != Demo::ExampleEventName::OnLanguage) return;
  // Only a starting value for the cast: a message that carries no language changes nothing.
  platform::SystemLanguage language = platform::SystemLanguage::English;
  if (!TryCast(msg.InParams, language)) return;
  // Glyphs made for the old language's texts are of no use to the new one.
  if (Demo::ExampleResourceManager* resources = Demo::ExampleResourceManager::Instance())
    resources->ClearFontAssetData();
  Demo::ExampleLocalizeManager::Instance()->ChangeLanguage(language);
  // Renewed after the change, so the buttons see the new language; with no view the language still
  // changes.
  if (View) View->OnRefresh();
}

}  // namespace Zindle::UI
