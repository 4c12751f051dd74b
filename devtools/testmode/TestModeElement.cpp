/*
 * Keeps a card's value in one variant, cheatObject, and shows the control that fits it. SetCard
 * fills both from outside, and the two ChangeValue handlers write the user's choice back into the
 * variant. Languages travel through the drop-down as enum names and are parsed back from them.
 */
#include "devtools/testmode/TestModeElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonTraits.h"

namespace {

// The type name a card's value goes by ("" for none).
std::string TestModeValueTypeName(const TestModeElement::CheatValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // The compile-time branch keeps FieldTypeName from being instantiated for the empty
        // alternative.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else {
          return platform::FieldTypeName<T>();
        }
      },
      value);
}

}  // namespace

void TestModeElement::SetTitle(const std::string& text) {
  if (textTitle) textTitle->SetText(text);
}

void TestModeElement::SetCard(const CheatValue& value) {
  cheatObject = value;
  // The name comes from the alternative held, so std::get matches it as long as these two strings
  // agree with what FieldTypeName returns.
  const std::string type = TestModeValueTypeName(value);
  if (type == "Boolean") {
    SetBool(std::get<bool>(value));
  } else if (type == "SystemLanguage") {
    SetSystemLanguage(std::get<platform::SystemLanguage>(value));
  }
}

void TestModeElement::SetBool(bool on) {
  if (!toggle) return;
  toggle->gameObject()->SetActive(true);
  toggle->SetIsOn(on);
}

// Reads the switch itself, not cheatObject, and gives false when there is no switch.
bool TestModeElement::GetBool() const { return toggle && toggle->isOn(); }

void TestModeElement::ChangeValueBool(bool on) { cheatObject = on; }

const std::vector<platform::SystemLanguage>& TestModeElement::LanguageOptions() {
  using L = platform::SystemLanguage;
  static const std::vector<L> languages{L::Korean,
                                        L::English,
                                        L::ChineseSimplified,
                                        L::ChineseTraditional,
                                        L::Russian,
                                        L::Japanese,
                                        L::French,
                                        L::German,
                                        L::Portuguese,
                                        L::Spanish};
  return languages;
}

void TestModeElement::SetSystemLanguage(platform::SystemLanguage language) {
  if (!dropdown) return;
  dropdown->gameObject()->SetActive(true);
  // The given language goes first so that index 0 can be selected without a search. German, for
  // example, gives eleven options, with German at 0 and again at 8.
  std::vector<std::string> texts{platform::EnumName(language)};
  for (platform::SystemLanguage option : LanguageOptions()) texts.push_back(platform::EnumName(option));
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
  // Set quietly, so that filling the list does not count as a user's choice; the shown text is
  // then refreshed by hand.
  dropdown->SetValueWithoutNotify(0);
  dropdown->RefreshShownValue();
}

void TestModeElement::ChangeValueSystemLanguage(int index) {
  if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options().size())) return;
  // Looked up by text because the leading entry shifts the list: index 2 is English here, but
  // ChineseSimplified in LanguageOptions.
  const std::string& text = dropdown->options()[static_cast<size_t>(index)].text;
  cheatObject = platform::EnumParseOr<platform::SystemLanguage>(text);
}
