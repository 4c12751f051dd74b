/*
 * Slides a console panel in and out and carries text between it and Brakkel::Console. Typed
 * changes and submits arrive through the event handlers, while a line from the touch keyboard is
 * picked up by polling in Update. The chained setters write to the labels, the input and the
 * suggestion rows, and skip a reference that is not set. Focus requests pass through one flag that
 * Update consumes in a later frame.
 */
#include "devtools/console/UIBrakkel.h"

#include <limits>

#include "devtools/console/Console.h"
#include "devtools/console/UIBrakkelHelp.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UITweens.h"

void UIBrakkel::OnCreate() {
  MonoSingletonDontDestory::OnCreate();
  SetFontSize(fontSize);
  if (Inner) Inner->gameObject()->SetActive(false);
}

void UIBrakkel::Update() {
  if (focusNextFrame_) {
    focusNextFrame_ = false;
    if (inputField && !inputField->isFocused()) inputField->ActivateInputField();
  }
  if (mobileKeys && mobileKeys->done()) {
    // The text is copied and the handle dropped before the submit, so a line is taken once and a
    // keyboard opened during the submit is not thrown away.
    const std::string line = mobileKeys->text();
    mobileKeys.reset();
    if (Brakkel::Console* console = Brakkel::Console::singleton()) console->OnSubmit(line);
  }
}

UIBrakkel& UIBrakkel::Show() {
  platform::RectTransform* inner = Inner.get();
  if (inner == nullptr) return *this;
  inner->gameObject()->SetActive(true);
  // The slide starts one console height up and ends at 0: an inner height of 500 gives a start at
  // 600. Killing the running tween keeps an unfinished Hide from pulling the panel back up.
  inner->SetAnchoredPosition({0.0f, GetConsoleHeight()});
  platform::Tweens::Kill(inner);
  platform::TweenAnchorPosY(inner, 0.0f, kSlideSeconds);
  return *this;
}

UIBrakkel& UIBrakkel::Hide() {
  platform::RectTransform* inner = Inner.get();
  if (inner == nullptr) return *this;
  platform::Tweens::Kill(inner);
  // The callback runs after this method has returned, so it holds a Ref and checks it again in
  // case the rectangle is gone by then. The object stays active until the slide ends, which keeps
  // the movement visible.
  platform::Ref<platform::RectTransform> slid(inner);
  platform::TweenAnchorPosY(inner, GetConsoleHeight(), kSlideSeconds).OnComplete([slid] {
    if (platform::RectTransform* rect = slid.get()) rect->gameObject()->SetActive(false);
  });
  return *this;
}

UIBrakkel& UIBrakkel::SwitchUI(bool open) {
  if (!open) return Hide();
  // Show comes first because the input sits inside the inner rectangle, which has to be active
  // before ClearInputField asks for the focus.
  return Show().ClearInputField().ClearHelp();
}

UIBrakkel& UIBrakkel::SetFontSize(int size) {
  fontSize = size;
  for (platform::Text* label : {historyText.get(), placeholderText.get(), inputText.get()})
    if (label != nullptr) label->SetFontSize(size);
  return *this;
}

// Rows are made on first use and kept, since ClearHelp only hides them. Index 2 on an empty list
// grows it to three slots but fills only the last; with a row height of 40 that row sits at -80. A
// negative index is ignored.
UIBrakkel& UIBrakkel::AddHelp(int index, const std::string& text) {
  if (index < 0) return *this;
  const size_t at = static_cast<size_t>(index);
  while (helpList.size() <= at) helpList.emplace_back();
  if (!helpList[at]) {
    if (!helpTemplate) return *this;
    platform::Transform* parent = helpWindow ? static_cast<platform::Transform*>(helpWindow.get()) : transform();
    UIBrakkelHelp* made = platform::Instantiate(helpTemplate.get(), parent);
    // Rows stack downwards from the help window, one row height apart.
    if (auto* rect = made ? dynamic_cast<platform::RectTransform*>(made->transform()) : nullptr)
      rect->SetAnchoredPosition({0.0f, -static_cast<float>(index) * rect->rect().height});
    helpList[at] = made;
  }
  if (UIBrakkelHelp* row = helpList[at].get()) row->Show(text, inputText ? inputText->fontSize() : fontSize);
  return *this;
}

UIBrakkel& UIBrakkel::ClearHelp() {
  for (const auto& row : helpList)
    if (UIBrakkelHelp* live = row.get()) live->Hide();
  return *this;
}

// Repaints each live row, so the previous choice need not be remembered; an index that matches no
// row, such as -1, turns them all white.
UIBrakkel& UIBrakkel::HilightHelp(int index) {
  for (size_t i = 0; i < helpList.size(); ++i) {
    UIBrakkelHelp* row = helpList[i].get();
    if (row == nullptr || !row->helpText) continue;
    row->helpText->SetColor(static_cast<int>(i) == index ? platform::Color::yellow() : platform::Color::white());
  }
  return *this;
}

UIBrakkel& UIBrakkel::AddTextHistory(const std::string& text) {
  if (historyText) historyText->SetText(historyText->text() + "\n" + text);
  return *this;
}

std::string UIBrakkel::GetInput() const { return inputField ? inputField->text() : std::string(); }

UIBrakkel& UIBrakkel::SetInputField(const std::string& text, bool isSpace) {
  if (!inputField) return *this;
  inputField->SetText(isSpace ? text + " " : text);
  // Has to follow SetText, as the position refers to the new text. The largest int counts on the
  // field limiting it to the end of the text.
  inputField->SetCaretPosition(std::numeric_limits<int>::max());
  Focus();
  return *this;
}

UIBrakkel& UIBrakkel::SetCursorInputField(int position) {
  if (inputField) inputField->SetCaretPosition(position);
  return *this;
}

UIBrakkel& UIBrakkel::ClearInputField() {
  if (!inputField) return *this;
  inputField->SetText("");
  inputField->SetCaretPosition(0);
  Focus();
  return *this;
}

float UIBrakkel::GetConsoleHeight() const { return Inner ? Inner->rect().height * 1.2f : 0.0f; }

void UIBrakkel::Focus() {
  if (inputField && !inputField->isFocused()) inputField->ActivateInputField();
  // An edit that is ending right now (a submit) gives the focus up after this.
  focusNextFrame_ = true;
}

void UIBrakkel::OnValueChanged(std::string text) {
  if (Brakkel::Console* console = Brakkel::Console::singleton()) console->OnValueChanged(text);
}

void UIBrakkel::OnSubmit(std::string text) {
  if (Brakkel::Console* console = Brakkel::Console::singleton()) console->OnSubmit(text);
}

// The ended text is ignored here; Update polls the stored handle and submits what the keyboard
// returns.
void UIBrakkel::OnEndEdit(std::string) {
  mobileKeys = platform::TouchScreenKeyboard::Open("", platform::TouchScreenKeyboardType::Default);
}
