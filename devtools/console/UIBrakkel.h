#pragma once
// UIBrakkel: the console's panel, kept across scene loads: the sliding inner
// rectangle with the lines entered, the one-line input and the suggestion
// rows. Its input's events (bound in the template) go to the console core.
// An edit that ends opens the touch keyboard; a line finished there is
// submitted as typed on the keyboard. The input takes the focus back in the
// frame after a line was taken, as the engine's input field does.
#include <memory>
#include <string>
#include <vector>

#include "framework/singletons/MonoSingletonDontDestory.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class UIBrakkelHelp;

class UIBrakkel : public Zindle::MonoSingletonDontDestory<UIBrakkel> {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  platform::Ref<platform::RectTransform> Inner;
  platform::Ref<platform::Text> historyText;
  platform::Ref<platform::InputField> inputField;
  platform::Ref<platform::Text> placeholderText;
  platform::Ref<platform::Text> inputText;
  platform::Ref<platform::ScrollRect> scrollRect;
  platform::Ref<UIBrakkelHelp> helpTemplate;
  platform::Ref<platform::RectTransform> helpWindow;
  std::vector<platform::Ref<UIBrakkelHelp>> helpList;
  std::shared_ptr<platform::TouchScreenKeyboard> mobileKeys;
  int32_t fontSize = 28;

  UIBrakkel& Show();
  UIBrakkel& Hide();
  UIBrakkel& SwitchUI(bool open);
  UIBrakkel& SetFontSize(int size);
  UIBrakkel& AddHelp(int index, const std::string& text);
  // Hides every row.
  UIBrakkel& ClearHelp();
  UIBrakkel& HilightHelp(int index);
  UIBrakkel& AddTextHistory(const std::string& text);
  std::string GetInput() const;
  UIBrakkel& SetInputField(const std::string& text, bool isSpace);
  UIBrakkel& SetCursorInputField(int position);
  UIBrakkel& ClearInputField();
  float GetConsoleHeight() const;

  void OnValueChanged(std::string text);
  void OnSubmit(std::string text);
  void OnEndEdit(std::string text);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Focus();

  bool focusNextFrame_ = false;
};
ZCLASS(UIBrakkel, Zindle::ZindleBehaviour,
       FIELDS(Inner, historyText, inputField, placeholderText, inputText, scrollRect, helpTemplate, helpWindow,
              fontSize),
       METHODS(OnValueChanged, OnSubmit, OnEndEdit))
