#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/input/Input.h"
#include "platform/input/TouchScreenKeyboard.h"

using namespace platform;

TEST(Input, KeyEdgesLastOneFrame) {
  test::TestWorld w;
  InputScript::PressKey(KeyCode::BackQuote);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::BackQuote));  // not before the next frame
  w->Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
  EXPECT_TRUE(Input::GetKey(KeyCode::BackQuote));
  w->Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::BackQuote));
  EXPECT_TRUE(Input::GetKey(KeyCode::BackQuote));
  InputScript::ReleaseKey(KeyCode::BackQuote);
  w->Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::BackQuote));
  EXPECT_FALSE(Input::GetKey(KeyCode::BackQuote));

  InputScript::TapKey(KeyCode::Escape);
  w->Step();
  EXPECT_TRUE(Input::backKeyDown());
  w->Step();
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(Input, TouchesGoThroughTheirPhases) {
  test::TestWorld w;
  InputScript::BeginTouch(0, {100, 200});
  w->Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  w->Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputScript::MoveTouch(0, {110, 190});
  w->Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 10);
  InputScript::EndTouch(0);
  w->Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  w->Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

TEST(Input, KeyCodeNamesFollowTheEngineList) {
  const auto& names = EnumInfoOf<KeyCode>().names();
  struct Group {
    size_t index;
    const char* first;
  } groups[] = {{0, "None"},     {22, "Alpha0"}, {32, "Colon"},    {45, "A"},       {71, "Delete"},
                {89, "UpArrow"}, {98, "F1"},     {113, "Numlock"}, {134, "Mouse0"}, {141, "JoystickButton0"}};
  for (auto& g : groups) EXPECT_EQ(names.at(g.index), g.first);
  EXPECT_EQ(EnumParse<KeyCode>("backquote", true), KeyCode::BackQuote);
  EXPECT_EQ(static_cast<int>(KeyCode::BackQuote), 96);
}

TEST(Input, OnScreenKeyboardAndClipboard) {
  test::TestWorld w;
  auto keyboard = TouchScreenKeyboard::Open();
  EXPECT_TRUE(keyboard->active());
  TouchScreenKeyboardScript::Type("BK_GOLD 100");
  TouchScreenKeyboardScript::Done();
  EXPECT_TRUE(keyboard->done());
  EXPECT_EQ(keyboard->text(), "BK_GOLD 100");
  Clipboard::SetText("123456");
  EXPECT_EQ(Clipboard::text(), "123456");
}
