/*
 * Drives each widget through simulated clicks, typed text and setter calls, then compares the
 * events it raised with an expected list. The fixture supplies a 1000 x 1000 screen and a canvas,
 * and clicks find widgets by their path below that canvas, so object names matter. Listeners
 * append to a log or a local vector, which makes order and count part of each check. The last two
 * tests bind handlers by registered method name, first in code and then from prefab JSON loaded
 * through a content world of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/AssetTestTypes.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UITest.h"

using namespace platform;

namespace {

// Handler target that records its calls in order. The three signatures, bool, none and int, let
// the tests bind a matching handler, one that ignores the argument and one of the wrong type.
class OptionView : public Component {
 public:
  std::vector<std::string> calls;
  void OnSound(bool on) { calls.push_back(on ? "sound on" : "sound off"); }
  void OnAnyChange() { calls.push_back("changed"); }
  void OnCount(int n) { calls.push_back("count " + std::to_string(n)); }
};
// The name registered here is the prefix of the handler strings used below, such as
// "UITest.OptionView.OnSound", and the component type in the prefabs, so a rename has to reach all
// of them.
ZCLASS_NAMED(OptionView, "UITest.OptionView", Component, METHODS(OnSound, OnAnyChange, OnCount))

template <class T>
T* MakeWidget(Transform* parent, const std::string& name, Vector2 at, Vector2 size = {200, 80}) {
  RectTransform* rt = uitest::MakeRect(parent, name, at, size);
  // Unlike uitest::MakeWidget, this adds an Image before T, so the object already has a graphic
  // when the widget arrives.
  rt->gameObject()->AddComponent<Image>();
  return rt->gameObject()->AddComponent<T>();
}

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(w.world());
    canvas = uitest::MakeCanvas();
  }
  // Declared before the world, so it is destroyed after it: a listener that still runs while the
  // world goes down finds the log alive.
  std::vector<std::string> log;
  test::TestWorld w;
  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetTest, InputFieldEndsEachEditOnce) {
  auto* field = MakeWidget<InputField>(canvas->transform(), "Name", {0, 200});
  auto* label = uitest::MakeRect(field->transform(), "Text")->gameObject()->AddComponent<Text>();
  field->SetTextComponent(label);
  MakeWidget<Button>(canvas->transform(), "Ok", {0, -200});
  field->onValueChanged().AddListener([&](std::string t) { log.push_back("value " + t); });
  field->onSubmit().AddListener([&](std::string t) { log.push_back("submit " + t); });
  field->onEndEdit().AddListener([&](std::string t) { log.push_back("end " + t); });

  EXPECT_FALSE(field->Type("x"));  // not focused: the keyboard goes nowhere
  ASSERT_TRUE(UITest::Click("/Canvas/Name"));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(field->Type("ab"));
  // Caret 1 lies between "a" and "b", so typing X gives "aXb" and moves the caret to 2. The
  // Backspace below then removes that X, the character before the caret.
  field->SetCaretPosition(1);
  field->Type("X");
  EXPECT_EQ(field->text(), "aXb");
  EXPECT_EQ(field->caretPosition(), 2);
  EXPECT_EQ(label->text(), "aXb");
  EXPECT_TRUE(field->Backspace());

  // A press elsewhere ends the edit, once.
  ASSERT_TRUE(UITest::Click("/Canvas/Ok"));
  // The click on Ok has already ended the edit. This press on empty screen and the explicit
  // deactivation must add no second "end ab".
  UITest::ClickAt({10, 10});
  field->DeactivateInputField();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(log, (std::vector<std::string>{"value a", "value ab", "value aXb", "value ab", "end ab"}));

  // Enter submits, then ends the edit; nothing more after.
  log.clear();
  field->ActivateInputField();
  // The new text goes after the existing "ab", so activation leaves the caret at the end. The
  // newline is not stored; it triggers the submit.
  field->Type("c\n");
  field->DeactivateInputField();
  EXPECT_EQ(log, (std::vector<std::string>{"value abc", "submit abc", "end abc"}));

  // Escape goes back to the text from before the edit; disabling ends an edit too.
  log.clear();
  field->ActivateInputField();
  field->Type("zz");
  // Typing reports each character, so "zz" gives two value events. Cancel then restores "abc",
  // which is one more value event, and ends the edit.
  field->Cancel();
  EXPECT_EQ(field->text(), "abc");
  field->ActivateInputField();
  // Nothing was typed in this second edit, so disabling the object adds a bare "end abc" with no
  // value event before it.
  field->gameObject()->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"value abcz", "value abczz", "value abc", "end abc", "end abc"}));
}

TEST_F(WidgetTest, InputFieldFiltersByContentTypeAndLimit) {
  auto* field = MakeWidget<InputField>(canvas->transform(), "Field", {});
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* expected;
  };
  // Limit 0 means no limit, and a limit counts characters, not bytes: "héll" is four characters
  // but five bytes in UTF-8. A minus is kept only in front, a second decimal point or @ is
  // dropped, and Name fixes the case of each word while dropping the doubled space and the digit.
  const Case cases[] = {
      {InputField::ContentType::Standard, 0, "héllo wörld", "héllo wörld"},
      {InputField::ContentType::Standard, 4, "héllo", "héll"},
      {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123"},
      {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
      {InputField::ContentType::Pin, 0, "12-34", "1234"},
      {InputField::ContentType::Alphanumeric, 0, "ab_1 2!", "ab12"},
      {InputField::ContentType::Name, 0, "jOHN  smith9", "John Smith"},
      {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
  };
  for (const Case& c : cases) {
    // Emptied before the type changes, so the text of the previous row neither passes through the
    // new filter nor uses up the new limit.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->ActivateInputField();
    field->Type(c.typed);
    field->DeactivateInputField();
    EXPECT_EQ(field->text(), c.expected) << c.typed;
  }
  // Text set by code is filtered the same way and reports a change once.
  int changes = 0;
  field->onValueChanged().AddListener([&](std::string) { ++changes; });
  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(0);
  field->SetText("42x");
  // "42x" was already filtered to "42", so this call changes nothing and the count stays at 1.
  field->SetText("42");
  EXPECT_EQ(field->text(), "42");
  EXPECT_EQ(changes, 1);
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  auto* a = MakeWidget<Toggle>(canvas->transform(), "A", {0, 100});
  auto* b = MakeWidget<Toggle>(canvas->transform(), "B", {0, -100});
  // A new toggle starts on. Turning B off before it joins leaves A as the only one on in the
  // group.
  b->SetIsOnWithoutNotify(false);
  a->SetGroup(group);
  b->SetGroup(group);
  a->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("a ") + (on ? "on" : "off")); });
  b->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("b ") + (on ? "on" : "off")); });

  ASSERT_TRUE(UITest::Click("/Canvas/B"));
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  // The last one on stays on unless the group allows none.
  ASSERT_TRUE(UITest::Click("/Canvas/B"));
  // The refused switch-off still calls the listener with true, which is why the log holds "b on"
  // twice. In the first click, A reports off before B reports on.
  EXPECT_TRUE(b->isOn());
  group->SetAllowSwitchOff(true);
  ASSERT_TRUE(UITest::Click("/Canvas/B"));
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on", "b on", "b off"}));
}

TEST_F(WidgetTest, SliderClampsReportsChangesAndFollowsThePointer) {
  auto* slider = MakeWidget<Slider>(canvas->transform(), "Slider", {}, {400, 40});
  RectTransform* fill = uitest::MakeRect(slider->transform(), "Fill");
  slider->SetFillRect(fill);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });

  // Clamped to the maximum, so the event carries 10 and not 25.
  slider->SetValue(25);
  slider->SetValue(10);  // unchanged after the clamp: no event
  slider->SetWholeNumbers(true);
  // Rounded to 3 before it is stored and reported. The fill's right anchor follows the normalized
  // value, 3 / 10 = 0.3.
  slider->SetValue(2.6f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  slider->SetValueWithoutNotify(5);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);

  // A press three quarters along the slider sets 7.5, rounded to 8.
  UITest::ClickAt({500 - 200 + 300, 500});
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  EXPECT_EQ(values, (std::vector<float>{10, 3, 8}));
}

TEST_F(WidgetTest, DropdownShowsTheSelectedOption) {
  auto* dropdown = MakeWidget<Dropdown>(canvas->transform(), "Language", {});
  auto* caption = uitest::MakeRect(dropdown->transform(), "Label")->gameObject()->AddComponent<Text>();
  dropdown->SetCaptionText(caption);
  std::vector<int> picked;
  dropdown->onValueChanged().AddListener([&](int i) { picked.push_back(i); });

  dropdown->SetValue(2);  // no options yet: nothing happens
  dropdown->AddOptions(std::vector<std::string>{"English", "Korean", "Japanese"});
  // The first option is shown as soon as options exist, without an event: index 0 never appears in
  // the picked list.
  EXPECT_EQ(caption->text(), "English");
  // Clamped to the last index, 2, and the event reports the clamped index. Setting 2 again below
  // raises nothing.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Japanese");
  dropdown->SetValue(2);
  ASSERT_TRUE(UITest::Click("/Canvas/Language"));
  EXPECT_TRUE(dropdown->isExpanded());
  // Clearing resets the index and the caption silently, so the picked list still holds only the 2.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");
  EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(WidgetTest, EventListsKeepTemplateHandlersAndCopyThem) {
  auto* view = canvas->gameObject()->AddComponent<OptionView>();
  auto* toggle = MakeWidget<Toggle>(canvas->transform(), "Sound", {});
  EXPECT_TRUE(toggle->onValueChanged().AddPersistentListener(view, "UITest.OptionView.OnSound"));
  EXPECT_TRUE(toggle->onValueChanged().AddPersistentListener(view, "UITest.OptionView.OnAnyChange"));
  // A handler may take the event's argument or none at all. OnCount takes an int, so a bool event
  // refuses it and returns false.
  EXPECT_FALSE(toggle->onValueChanged().AddPersistentListener(view, "UITest.OptionView.OnCount"));
  auto id = toggle->onValueChanged().AddListener([&](bool) { view->calls.push_back("listener"); });

  // The copy takes both the persistent handlers and the listener. Invoking it runs them without
  // touching the toggle, which stays off, so SetIsOn(true) further down is still a change.
  UIEvent<bool> copy = toggle->onValueChanged();
  toggle->SetIsOn(false);
  copy.Invoke(true);
  toggle->onValueChanged().RemoveListener(id);
  toggle->SetIsOn(true);
  toggle->onValueChanged().AddListener([&](bool) { view->calls.push_back("again"); });
  // Removes "again" before it ever runs but leaves the persistent handlers, so the last change
  // still logs "sound off" and "changed".
  toggle->onValueChanged().RemoveAllListeners();
  toggle->SetIsOn(false);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"sound off", "changed", "listener", "sound on", "changed",
                                                   "listener", "sound on", "changed", "sound off", "changed"}));
}

TEST(WidgetTemplate, HandlersLoadWithOrWithoutArgumentsAndBadOnesFail) {
  assettest::ContentWorld w;
  // The toggle gives its handlers as a list and the dropdown gives a single object; both forms
  // load. The toggle is saved as off so that turning it on is a change.
  w.Write("Resources/Popup/Options.prefab.json", R"({"components": [{"type": "UITest.OptionView"}],
    "children": [{"name": "Sound", "transform": {"type": "RectTransform"}, "components": [
      {"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
          {"target": {"$ref": ""}, "method": "UITest.OptionView.OnSound"},
          {"target": {"$ref": ""}, "method": "UITest.OptionView.OnAnyChange"}]}}]},
     {"name": "Count", "transform": {"type": "RectTransform"}, "components": [
      {"type": "Dropdown", "fields": {"options": [{"text": "one"}, {"text": "two"}],
          "onValueChanged": {"target": {"$ref": ""}, "method": "UITest.OptionView.OnCount"}}}]}]})");
  w.Write("Resources/Popup/Broken.prefab.json", R"({"components": [{"type": "UITest.OptionView"}],
    "children": [{"name": "Sound", "components": [{"type": "Toggle", "fields": {"onValueChanged": [
          {"target": {"$ref": ""}, "method": "UITest.OptionView.OnCount"}]}}]}]})");

  auto* view = Instantiate(Resources::Load<OptionView>("Popup/Options"));
  ASSERT_NE(view, nullptr);
  view->transform()->Find("Sound")->gameObject()->GetComponent<Toggle>()->SetIsOn(true);
  view->transform()->Find("Count")->gameObject()->GetComponent<Dropdown>()->SetValue(1);
  // The calls land in the instantiated view, so the handlers' targets point into the new copy and
  // not at the loaded prefab.
  EXPECT_EQ(view->calls, (std::vector<std::string>{"sound on", "changed", "count 1"}));

  LogCapture capture;
  // One handler with the wrong parameter type fails the whole load, not just that handler. The
  // capture is already in place to catch the message.
  EXPECT_EQ(Resources::Load<OptionView>("Popup/Broken"), nullptr);
  EXPECT_TRUE(capture.Contains("takes other parameters"));
}
