/*
 * Shows the loading state on whichever widgets are bound, and passes the request to go on to the
 * game manager.
 */
#include "flow/startup/UITitleView.h"

#include "framework/states/GameStateManager.h"
#include "platform/core/Application.h"
#include "platform/core/CompositeFormat.h"

void UITitleView::SetLoading(float rate) {
  if (platform::Slider* slider = sliderLoading.get()) slider->SetValue(rate);
  if (platform::Text* text = textLoading.get()) {
    // The number is not rounded: 0.5 gives "50%" and 0.125 gives "12.5%". A failed format clears
    // the text.
    platform::Result<std::string> percent = platform::Format("{0}%", rate * 100.0f);
    text->SetText(percent ? *percent : std::string());
  }
  if (platform::Text* text = textVersion.get()) {
    platform::Result<std::string> version = platform::Format("V.{0}", platform::Application::version());
    text->SetText(version ? *version : std::string());
  }
}

void UITitleView::OnStartClick() { Zindle::GameStateManager::Send("OnGotoScene"); }
