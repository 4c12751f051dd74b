#pragma once
// TestModeElement: one card of the test-mode panel: a title and the card's
// value, a switch for a flag or a drop-down for a language. The template
// holds both hidden; the setter of the value's kind shows its own.
#include <string>
#include <variant>
#include <vector>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/SystemLanguage.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class TestModeElement : public Zindle::ZindleBehaviour {
 public:
  // A card's value: none, a flag or a language.
  using CheatValue = std::variant<std::monostate, bool, platform::SystemLanguage>;

  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Toggle> toggle;
  platform::Ref<platform::Dropdown> dropdown;
  CheatValue cheatObject;

  void SetTitle(const std::string& text);
  // Stores the value and shows the control of its type ("Boolean",
  // "SystemLanguage"); any other shows nothing.
  void SetCard(const CheatValue& value);
  void SetBool(bool on);
  bool GetBool() const;
  void ChangeValueBool(bool on);
  void SetSystemLanguage(platform::SystemLanguage language);
  void ChangeValueSystemLanguage(int index);

  // The drop-down's languages after the given one.
  static const std::vector<platform::SystemLanguage>& LanguageOptions();
};
ZCLASS(TestModeElement, Zindle::ZindleBehaviour, FIELDS(textTitle, toggle, dropdown),
       METHODS(ChangeValueBool, ChangeValueSystemLanguage))
