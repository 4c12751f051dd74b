/*
 * Compares the button's language with the framework's, both to pick the sprite and to decide
 * whether a click counts. A click only sends the event, so OnRenewal has to run again after a
 * language change for the button to show it.
 */
#include "samples/shell/ExampleUILanguageFrame.h"

#include "framework/settings/ZindleContext.h"
#include "framework/states/UIStateManager.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleResourceManager.h"

namespace Zindle::Demo {

void ExampleUILanguageFrame::OnRenewal() {
  if (!imageButton) return;
  ExampleResourceManager* resources = ExampleResourceManager::Instance();
  const bool current = ZindleContext::SystemLanguage() == systemLanguage;
  imageButton->SetSprite(resources ? resources->GetSprite(current ? SPRITE_ON : SPRITE_OFF) : nullptr);
}

void ExampleUILanguageFrame::OnClick() {
  if (ZindleContext::SystemLanguage() == systemLanguage) return;
  UIStateManager::Send(ExampleEventName::OnLanguage, systemLanguage);
}

}  // namespace Zindle::Demo
