/*
 * Shows and hides one suggestion row, and on a click passes its text to the panel.
 */
#include "devtools/console/UIBrakkelHelp.h"

#include "devtools/console/UIBrakkel.h"
#include "platform/core/GameObject.h"

void UIBrakkelHelp::Show(const std::string& text, int fontSize) {
  gameObject()->SetActive(true);
  if (platform::Text* label = helpText.get()) {
    label->SetText(text);
    label->SetFontSize(fontSize);
  }
}

void UIBrakkelHelp::Hide() { gameObject()->SetActive(false); }

void UIBrakkelHelp::SetHelpToInputField() {
  UIBrakkel* panel = UIBrakkel::Instance();
  if (panel == nullptr || !helpText) return;
  const std::string text = helpText->text();
  panel->SetInputField(text, true);
  // Clearing comes last, so it also hides rows that a reaction to the new input may have shown.
  panel->ClearHelp();
}
