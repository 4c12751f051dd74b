/*
 * Edits text as UTF-8 code points: input passes Filtered, goes into text_ at the caret, and is
 * then shown and reported through onValueChanged_. Typing, Backspace and Submit act only between
 * ActivateInputField and DeactivateInputField, while focused_ is set. Focus and selection follow
 * each other, with focused_ stopping the calls from going round. caret_ counts code points, not
 * bytes, and must stay between 0 and the text's length, since it is used as an iterator offset.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

// The text split into UTF-8 code points (a stray byte counts as one).
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A sequence cut off
    // by the end of the text yields the bytes left.
    size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    length = std::min(length, text.size() - i);
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string Join(const std::vector<std::string>& points) {
  std::string out;
  for (const auto& p : points) out += p;
  return out;
}

bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool IsAsciiLetter(const std::string& c) {
  return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
// Letters beyond ASCII are taken as letters: no character tables here.
bool IsLetter(const std::string& c) { return IsAsciiLetter(c) || c.size() > 1; }

bool Contains(const std::vector<std::string>& points, const char* c) {
  return std::find(points.begin(), points.end(), c) != points.end();
}

}  // namespace

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(CodePoints(text_).size()));
}

void InputField::SetCharacterLimit(int limit) { characterLimit_ = std::max(0, limit); }

void InputField::SetTextComponent(Text* text) {
  textComponent_.Reset(text);
  ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_.Reset(g);
  ShowText();
}

// Returns only the accepted characters, not the whole text. Each one is also put into a local
// copy, so the next is judged by the limit, the neighbour and any sign or point already there.
std::string InputField::Filtered(const std::string& current, size_t insertAt, const std::string& input) const {
  std::vector<std::string> text = CodePoints(current);
  insertAt = std::min(insertAt, text.size());
  const bool multiLine = lineType_ == LineType::MultiLineNewline;
  std::string accepted;
  for (std::string c : CodePoints(input)) {
    // A limit of 0 means none; with limit 5 and 4 characters present, "ab" yields "a".
    if (characterLimit_ > 0 && static_cast<int>(text.size()) >= characterLimit_) break;
    if (c.empty() || c[0] == '\0') continue;
    if ((c == "\n" || c == "\r") && !multiLine) continue;
    if (c == "\t" && lineType_ == LineType::SingleLine) continue;
    const std::string before = insertAt > 0 ? text[insertAt - 1] : std::string();
    bool ok = true;
    switch (contentType_) {
      // The sign goes first and only once: "-1-2" becomes "-12".
      case ContentType::IntegerNumber: ok = IsDigit(c) || (c == "-" && insertAt == 0 && !Contains(text, "-")); break;
      case ContentType::DecimalNumber:
        ok = IsDigit(c) || (c == "-" && insertAt == 0 && !Contains(text, "-")) || (c == "." && !Contains(text, "."));
        break;
      case ContentType::Pin: ok = IsDigit(c); break;
      case ContentType::Alphanumeric: ok = IsDigit(c) || IsLetter(c); break;
      // "john SMITH" becomes "John Smith", but an apostrophe starts no word: "o'neil" becomes
      // "O'neil".
      case ContentType::Name:
        if (IsAsciiLetter(c)) {
          // Each word starts upper-case, the rest is lower-case.
          const bool wordStart = before.empty() || before == " ";
          c[0] = static_cast<char>(wordStart ? std::toupper(c[0]) : std::tolower(c[0]));
        } else {
          ok = IsLetter(c) || ((c == " " || c == "'") && !before.empty() && before != " " && before != "'");
        }
        break;
      case ContentType::EmailAddress: {
        static const std::string kSpecials = "!#$%&'*+-/=?^_`{|}~";
        ok = IsDigit(c) || IsAsciiLetter(c) || (c == "@" && !Contains(text, "@")) ||
             (c.size() == 1 && kSpecials.find(c[0]) != std::string::npos) || (c == "." && before != ".");
        break;
      }
      default: break;
    }
    if (!ok) continue;
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(insertAt), c);
    ++insertAt;
    accepted += c;
  }
  return accepted;
}

void InputField::Assign(const std::string& value, bool sendCallback) {
  if (text_ == value) return;
  std::string filtered = Filtered(std::string(), 0, value);
  // Filtering can lead back to the same text, as when an integer field holding "12" is given
  // "12a"; no callback then.
  if (filtered == text_) return;
  text_ = std::move(filtered);
  SetCaretPosition(caret_);
  ShowText();
  if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::ShowText() {
  if (Text* label = textComponent_.get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
      // One star per code point, so a two-byte letter still shows as one.
      label->SetText(std::string(CodePoints(text_).size(), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* placeholder = placeholder_.get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  // Set before selecting: SetSelectedGameObject calls OnSelect, which comes back here and must
  // stop at the check above.
  focused_ = true;
  originalText_ = text_;
  caret_ = static_cast<int>(CodePoints(text_).size());
  EventSystem& system = EventSystem::current();
  if (system.currentSelectedGameObject() != gameObject()) system.SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so an onEndEdit_ handler that deactivates the field again does not end the edit
  // twice.
  focused_ = false;
  EndEdit();
}

void InputField::EndEdit() { onEndEdit_.Invoke(text_); }

// True means the field took the input, even if the filter dropped all of it. The text is split
// anew for each character because an onValueChanged_ handler may have changed it.
bool InputField::Type(const std::string& characters) {
  if (!focused_ || readOnly_ || !IsInteractable()) return false;
  for (const std::string& c : CodePoints(characters)) {
    if (!focused_) break;  // a handler ended the edit
    if ((c == "\n" || c == "\r") && lineType_ != LineType::MultiLineNewline) {
      // The newline submits and the rest is dropped: "ab\ncd" types and submits "ab".
      Submit();
      break;
    }
    const std::string accepted = Filtered(text_, static_cast<size_t>(caret_), c);
    if (accepted.empty()) continue;
    std::vector<std::string> points = CodePoints(text_);
    points.insert(points.begin() + caret_, accepted);
    text_ = Join(points);
    ++caret_;
    ShowText();
    onValueChanged_.Invoke(text_);
  }
  return true;
}

bool InputField::Backspace() {
  if (!focused_ || readOnly_ || !IsInteractable()) return false;
  if (caret_ == 0) return true;
  std::vector<std::string> points = CodePoints(text_);
  points.erase(points.begin() + (caret_ - 1));
  text_ = Join(points);
  --caret_;
  ShowText();
  onValueChanged_.Invoke(text_);
  return true;
}

bool InputField::Submit() {
  if (!focused_ || !IsInteractable()) return false;
  // No endless loop: Type calls Submit only for the other line types.
  if (lineType_ == LineType::MultiLineNewline) return Type("\n");
  onSubmit_.Invoke(text_);
  DeactivateInputField();
  return true;
}

bool InputField::Cancel() {
  if (!focused_) return false;
  // Restored before the edit ends, so onEndEdit_ gets the restored text.
  Assign(originalText_, true);
  DeactivateInputField();
  return true;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }

// Losing the selection keeps what was typed; only Cancel brings back the old text.
void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

void InputField::OnEnable() { ShowText(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace platform
