#pragma once
// UIBrakkelHelp: one suggestion row of the console's panel, made from its
// template under the panel's help window. A click puts its command name into
// the input.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"

class UIBrakkelHelp : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Text> helpText;

  void Show(const std::string& text, int fontSize);
  void Hide();
  // The row's click.
  void SetHelpToInputField();
};
ZCLASS(UIBrakkelHelp, Zindle::ZindleBehaviour, FIELDS(helpText), METHODS(SetHelpToInputField))
