#pragma once
// Helpers of the developer-tool tests: a world of the game's content that runs
// as a test build (the build flag IsTestMode on, in memory) or as a normal
// one, and what a tester does with keys and the panel's input.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "devtools/console/Console.h"
#include "devtools/console/UIBrakkel.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/input/Input.h"

namespace devtoolstest {

class DevToolsWorld {
 public:
  explicit DevToolsWorld(bool testMode = true) {
    GlobalDataAsset* flags = GlobalData::Data();
    EXPECT_NE(flags, nullptr);
    if (flags) flags->IsTestMode = testMode;
  }
  platform::World& world() { return world_.world(); }

  void Step(int frames = 1) { world_.world().StepFrames(frames); }
  // Past the panel's slide.
  void Settle() { world_.world().StepSeconds(0.6); }
  void Tap(platform::KeyCode key) {
    platform::InputScript::TapKey(key);
    Step(2);
  }

 private:
  test::TestWorld world_{"devtools"};
};

// A test build with the console up and its panel open, the input focused.
class ConsoleWorld : public DevToolsWorld {
 public:
  ConsoleWorld() {
    console_ = Brakkel::Console::Install();
    EXPECT_NE(console_, nullptr);
    Step();
    Tap(platform::KeyCode::BackQuote);
    Settle();
  }
  Brakkel::Console& console() { return *console_; }
  UIBrakkel& panel() { return *UIBrakkel::Instance(); }
  platform::InputField& input() { return *panel().inputField; }

  // Typed into the focused input, key by key.
  void Type(const std::string& text) {
    ASSERT_TRUE(input().isFocused()) << "the input has no focus";
    ASSERT_TRUE(input().Type(text));
  }
  // Typed and entered; the input has its focus back a frame later.
  void Enter(const std::string& line) {
    Type(line);
    ASSERT_TRUE(input().Submit());
    Step();
  }

 private:
  Brakkel::Console* console_ = nullptr;
};

// The line the buffer holds for a print of `text` in `hex`.
inline std::string Printed(const std::string& text, const std::string& hex) {
  return "<color=#" + hex + ">> " + text + "\n</color>";
}

}  // namespace devtoolstest
