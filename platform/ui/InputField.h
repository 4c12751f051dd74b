#pragma once
// A text input. Setting text runs onValueChanged when it changes; while focused,
// typed characters go in at the caret, filtered by content type and limit. An
// edit ends once, with onEndEdit, when the focus goes (deactivation, a press
// elsewhere, submit, cancel, disable); submit (Enter) runs onSubmit first.
#include <string>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  ZENUM_IN_CLASS(ContentType, int32_t, Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3,
                 Alphanumeric = 4, Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9)
  ZENUM_IN_CLASS(LineType, int32_t, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2)

  InputField() = default;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Assign(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }
  // In characters (UTF-8 code points), 0 to the text's length.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  // 0: no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type) { lineType_ = type; }
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* g);

  UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UIEvent<std::string>& onEndEdit() { return onEndEdit_; }
  UIEvent<std::string>& onSubmit() { return onSubmit_; }

  bool isFocused() const { return focused_; }
  // Takes the focus (and the selection); nothing when not interactable or already focused.
  void ActivateInputField();
  // Gives the focus up and ends the edit; nothing when not focused.
  void DeactivateInputField();

  // What a person does on the keyboard while it is focused; false when the
  // field takes no input (not focused, read-only, not interactable).
  bool Type(const std::string& characters);
  bool Backspace();
  // Enter: a single-line or submitting field submits and ends the edit; a
  // new-line field takes a line break.
  bool Submit();
  // Escape: back to the text from before the edit, then the edit ends.
  bool Cancel();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

  ZCLASS_FRIEND;

 private:
  void Assign(const std::string& text, bool sendCallback);
  // The characters of `input` that the content type and limit let in after `current`.
  std::string Filtered(const std::string& current, size_t insertAt, const std::string& input) const;
  void ShowText();
  void EndEdit();

  std::string text_;
  std::string originalText_;
  int caret_ = 0;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool readOnly_ = false;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UIEvent<std::string> onValueChanged_;
  UIEvent<std::string> onEndEdit_;
  UIEvent<std::string> onSubmit_;
};
ZCLASS(InputField, Selectable,
       FIELDS(FIELD("textComponent", textComponent_), FIELD("placeholder", placeholder_),
              FIELD("contentType", contentType_), FIELD("lineType", lineType_),
              FIELD("characterLimit", characterLimit_), FIELD("readOnly", readOnly_), FIELD("text", text_),
              FIELD("onValueChanged", onValueChanged_), FIELD("onEndEdit", onEndEdit_), FIELD("onSubmit", onSubmit_)))

}  // namespace platform
