// The developer console as a tester uses it: lines typed and entered in its
// panel, keys for completion and history, the buffer and the built-in commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevToolsWorld.h"
#include "devtools/console/UIBrakkelHelp.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/ui/UITest.h"

namespace {

using Brakkel::Console;
using devtoolstest::ConsoleWorld;
using devtoolstest::Printed;
using platform::KeyCode;

// A cheat-like command that records the arguments it got.
struct ConsoleRecorder {
  std::vector<std::string> calls;
  void Register(const std::string& name) {
    // The command keeps a pointer to this recorder, so it must not be run after the recorder is
    // gone. A command run without words is recorded as an empty string, which differs from no
    // record at all.
    Console::AddCommand(name, [this](const std::string& argument) { calls.push_back(argument); });
  }
};

// The rows a tester would see, from top to bottom. Rows that exist but are inactive, themselves or
// through a parent, are left out.
std::vector<std::string> ConsoleShownRows(UIBrakkel& panel) {
  std::vector<std::string> rows;
  for (const auto& row : panel.helpList)
    if (row && row->gameObject()->activeInHierarchy()) rows.push_back(row->helpText->text());
  return rows;
}

TEST(ConsoleLines, TheFirstWordNamesTheCommandInAnyCaseAndNameQuestionMarkShowsOnlyItsHelp) {
  ConsoleWorld w;
  ConsoleRecorder gold;
  gold.Register("AddGold");
  struct Case {
    const char* line;
    // The arguments expected to reach the command: {""} means it ran without an argument, {} that
    // it did not run.
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"addgold 5", {"5"}}, {"ADDGOLD 12 34", {"12 34"}}, {"AddGold", {""}}, {"AddGold5", {}}, {"AddGold?", {}},
      {"addgold?", {}},     {"AddGold? 5", {}},           {"Gold 5", {}},    {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    gold.calls.clear();
    w.console().consoleText.clear();
    w.Enter(c.line);
    EXPECT_EQ(gold.calls, c.runs);
    // Help appears only when the question mark ends the line. "AddGold? 5" neither helps nor runs,
    // and an unknown name leaves the buffer empty without any error.
    const bool help = std::string(c.line) == "AddGold?" || std::string(c.line) == "addgold?";
    EXPECT_EQ(w.console().consoleText,
              help ? Printed("Command Info: There's no help for this command", "00FFFF") : std::string());
  }
}

TEST(ConsoleLines, AHelpTextOrHelpFunctionAnswersTheQuestionMark) {
  ConsoleWorld w;
  int runs = 0;
  int helps = 0;
  // The two registrations use different kinds of help: a text that the console prints with its
  // usual prefix, and a function that is called in its place.
  Console::AddCommand(
      "Goal", [&] { ++runs; }, std::string("Finishes the race"));
  Console::AddCommand(
      "Leave", [&] { ++runs; }, Brakkel::Command::HelpAction([&] { ++helps; }));
  w.Enter("goal?");
  EXPECT_EQ(w.console().consoleText, Printed("Command Info: Finishes the race", "00FFFF"));
  w.Enter("LEAVE?");
  EXPECT_EQ(helps, 1);
  // Both commands share this counter, so 0 shows that asking for help ran neither of them.
  EXPECT_EQ(runs, 0);
  w.Enter("goal ignored words");  // a command without argument ignores them
  EXPECT_EQ(runs, 1);
}

TEST(ConsoleRegistration, ANameTakenInAnyLetterCaseIsRefusedAndRemovalNeedsTheExactName) {
  ConsoleWorld w;
  ConsoleRecorder first, second;
  first.Register("AddGold");
  // The size is compared after the second registration, since the printed error alone would not
  // prove that the list stayed as it was.
  const size_t count = w.console().consoleCommands.size();
  w.console().consoleText.clear();
  second.Register("addGOLD");
  EXPECT_EQ(w.console().consoleCommands.size(), count);
  EXPECT_EQ(w.console().consoleText, Printed("The command addGOLD already exists", "FF0000"));
  Console::RunCommand("AddGold 1");
  // The call still reaches the first recorder: a refused registration does not take over the
  // existing handler.
  EXPECT_EQ(first.calls, std::vector<std::string>{"1"});
  EXPECT_TRUE(second.calls.empty());

  w.console().consoleText.clear();
  // Running ignores letter case but removing does not, so this leaves AddGold registered and
  // prints a warning in yellow, not an error in red.
  Console::RemoveCommand("addgold");
  EXPECT_EQ(w.console().consoleText, Printed("The command addgold could not be found", "FFEB04"));
  w.console().consoleText.clear();
  Console::RemoveCommand("AddGold");
  EXPECT_EQ(w.console().consoleText, Printed("Command AddGold removed successfully", "00FF00"));
  Console::RunCommand("AddGold 2");
  // Still only the "1" from before the removal, so the second call found nothing to run.
  EXPECT_EQ(first.calls, std::vector<std::string>{"1"});
  // Registered again later (as a later part would), it is taken and keeps its place at the end.
  second.Register("addGOLD");
  EXPECT_EQ(w.console().consoleCommands.back().CommandName(), "addGOLD");
}

TEST(ConsoleRegistration, TheBuiltInsComeFirstInTheirOrderAndHelpListsEveryCommand) {
  ConsoleWorld w;
  ConsoleRecorder gold;
  gold.Register("AddGold");
  std::vector<std::string> names;
  for (const auto& c : w.console().consoleCommands) names.push_back(c.CommandName());
  // The whole list is compared, so a new built-in has to be added here and in the HELP text below.
  EXPECT_EQ(names, (std::vector<std::string>{"HELP", "BK_INFO", "BK_CLEAR", "BK_CHANGE_KEY", "BK_SHOW_DEBUGLOG",
                                             "BK_SHOW_TIMESTAMP", "AddGold"}));
  w.Enter("help");
  EXPECT_EQ(w.console().consoleText,
            Printed("List of commands available:\nHELP\nBK_INFO\nBK_CLEAR\nBK_CHANGE_KEY\nBK_SHOW_DEBUGLOG\n"
                    "BK_SHOW_TIMESTAMP\nAddGold\n",
                    "00FFFF"));
  w.console().consoleText.clear();
  w.Enter("BK_INFO");
  EXPECT_EQ(w.console().consoleText,
            Printed("Brakkel\nVersion 1.0\nContact: the game's developers, devtools@zindle.example\n"
                    "+More updates soon",
                    "00FFFF"));
  w.Enter("BK_CLEAR");
  // The buffer ends up completely empty: neither the entered line nor a confirmation is left
  // behind.
  EXPECT_EQ(w.console().consoleText, "");
}

TEST(ConsoleSuggestions, APrefixSuggestsInRegistrationOrderAndTabCompletesTheHighlightedOne) {
  ConsoleWorld w;
  // Typed in lower case and still matched; the candidates carry the names as they were registered.
  w.Type("bk_sh");
  EXPECT_EQ(w.console().candidates, (std::vector<std::string>{"BK_SHOW_DEBUGLOG", "BK_SHOW_TIMESTAMP"}));
  EXPECT_EQ(ConsoleShownRows(w.panel()), (std::vector<std::string>{"BK_SHOW_DEBUGLOG", "BK_SHOW_TIMESTAMP"}));
  // The row labels take the font size of the input line.
  EXPECT_EQ(w.panel().helpList[1]->helpText->fontSize(), w.panel().inputText->fontSize());
  // Yellow marks the highlighted row, which is the first one until an arrow key moves it.
  EXPECT_EQ(w.panel().helpList[0]->helpText->color(), platform::Color::yellow());
  EXPECT_EQ(w.panel().helpList[1]->helpText->color(), platform::Color::white());

  w.Tap(KeyCode::DownArrow);
  w.Tap(KeyCode::DownArrow);  // stops at the last
  EXPECT_EQ(w.console().selectedCandidate, 1);
  EXPECT_EQ(w.panel().helpList[1]->helpText->color(), platform::Color::yellow());
  w.Tap(KeyCode::UpArrow);
  w.Tap(KeyCode::UpArrow);  // and at the first
  EXPECT_EQ(w.console().selectedCandidate, 0);
  w.Tap(KeyCode::DownArrow);

  // The highlight follows the candidate's name, not its index. BK_SHOW_TIMESTAMP goes from index 1
  // to 0 when it is the only match left, and back to 1 when the deleted letter brings both back.
  w.Type("ow_");  // still both: the highlighted one stays highlighted
  EXPECT_EQ(w.console().selectedCandidate, 1);
  w.Type("t");  // only the time stamp now, at index 0
  EXPECT_EQ(w.console().candidates, std::vector<std::string>{"BK_SHOW_TIMESTAMP"});
  EXPECT_EQ(w.console().selectedCandidate, 0);
  ASSERT_TRUE(w.input().Backspace());  // both again, the time stamp still picked
  EXPECT_EQ(w.console().selectedCandidate, 1);
  w.Tap(KeyCode::Tab);
  EXPECT_EQ(w.input().text(), "BK_SHOW_TIMESTAMP ");
  // The name has 17 characters and completion adds a space, so the caret stands at 18, ready for
  // the argument.
  EXPECT_EQ(w.input().caretPosition(), 18);
  EXPECT_TRUE(w.input().isFocused());
  EXPECT_TRUE(w.console().candidates.empty());
  EXPECT_TRUE(ConsoleShownRows(w.panel()).empty());
  // Typed straight after the completed name and its space, so the line submitted is
  // "BK_SHOW_TIMESTAMP yes".
  w.Type("yes");
  ASSERT_TRUE(w.input().Submit());
  EXPECT_TRUE(w.console().showTimeStamp);
}

TEST(ConsoleSuggestions, ClickingARowPutsItsNameInTheInputAndEscapeDropsTheCandidates) {
  ConsoleWorld w;
  w.Type("BK_C");
  // Registration order, not alphabetical order, which would put BK_CHANGE_KEY first.
  ASSERT_EQ(ConsoleShownRows(w.panel()), (std::vector<std::string>{"BK_CLEAR", "BK_CHANGE_KEY"}));
  // The click goes to the row's place on the screen rather than to a handler, so the row must
  // really be visible and reachable there.
  auto centre = platform::UITest::ScreenCenter(w.panel().helpList[1]->gameObject());
  ASSERT_TRUE(centre) << centre.message();
  platform::UITest::ClickAt(*centre);
  EXPECT_EQ(w.input().text(), "BK_CHANGE_KEY ");
  EXPECT_TRUE(ConsoleShownRows(w.panel()).empty());

  // Emptied and stepped, so that the next typing starts a fresh search instead of continuing the
  // completed name.
  w.input().SetText("");
  w.Step();
  w.Type("bk");
  // The five built-ins that start with BK_; HELP does not match.
  EXPECT_EQ(w.console().candidates.size(), 5u);
  w.Tap(KeyCode::Escape);
  EXPECT_TRUE(w.console().candidates.empty());
  // Nothing to complete any more.
  w.input().ActivateInputField();
  // With no candidates, Tab must leave the typed text alone.
  w.Tap(KeyCode::Tab);
  EXPECT_EQ(w.input().text(), "bk");
}

TEST(ConsoleHistory, UpAndDownWalkTheEnteredLinesAndStopAtBothEnds) {
  ConsoleWorld w;
  w.Enter("one");
  w.Enter("two");
  w.Enter("three");
  // The list keeps the newest line first, while the panel shows the same lines oldest first, each
  // after a line break.
  EXPECT_EQ(w.console().history, (std::vector<std::string>{"three", "two", "one"}));
  EXPECT_EQ(w.panel().historyText->text(), "\none\ntwo\nthree");
  // The index starts at -1 with nothing recalled. The ups lead to 0, 1, 2 and stay at 2; the downs
  // lead to 1, 0 and stay at 0, so going down does not return to an empty input.
  const char* walk[][2] = {{"up", "three"}, {"up", "two"},     {"up", "one"},    {"up", "one"},
                           {"down", "two"}, {"down", "three"}, {"down", "three"}};
  for (const auto& [key, shown] : walk) {
    SCOPED_TRACE(std::string(key) + " -> " + shown);
    w.Tap(std::string(key) == "up" ? KeyCode::UpArrow : KeyCode::DownArrow);
    EXPECT_EQ(w.input().text(), shown);
    EXPECT_TRUE(ConsoleShownRows(w.panel()).empty());  // a recalled line suggests nothing
  }
  // A recalled line is entered like a typed one, at the head of the history.
  w.Tap(KeyCode::UpArrow);
  // The walk ended on "three" at index 0, so one more up recalls "two", and that is the line
  // submitted.
  ASSERT_TRUE(w.input().Submit());
  w.Step();
  EXPECT_EQ(w.console().history.front(), "two");
  // Entering a line resets the walk, so the next up starts at the newest line again.
  EXPECT_EQ(w.console().selectedHistory, -1);
}

TEST(ConsoleBuffer, WarnsInYellowAtFifteenThousandInRedPastFifteenNineNineNineAndClearsPastSeventeenNineNineNine) {
  ConsoleWorld w;
  // The line as it lands in the buffer, colour tags included; its full length counts towards the
  // limits.
  const std::string line = Printed("x", "FFFFFF");
  const std::string yellow = "<color=#FFEB04>Buffer size too large. You should clear the console\n</color>";
  const std::string red = "<color=#FF0000>Buffer size too large. You should clear the console\n</color>";
  const std::string cleared = "<color=#FFEB04>Buffer cleared automatically\n</color>";
  struct Case {
    size_t after;  // characters in the buffer once the line is in
    std::string expectedTail;
  };
  const Case cases[] = {
      {14999, line}, {15000, line + yellow}, {15999, line + yellow}, {16000, line + red}, {17999, line + red}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // Filled so that the logged line brings the buffer to exactly c.after characters, which puts
    // each case right on one side of a limit.
    w.console().consoleText = std::string(c.after - line.size(), 'a');
    Console::Log("x");
    // A shorter buffer would make the substr below throw instead of failing with a readable
    // message.
    ASSERT_GE(w.console().consoleText.size(), c.after);
    // The size is judged before the warning is added: at 17999 the red warning itself takes the
    // buffer past 18000, yet nothing is cleared in that call.
    EXPECT_EQ(w.console().consoleText.substr(c.after - line.size()), c.expectedTail);
  }
  w.console().consoleText = std::string(18000 - line.size(), 'a');
  Console::Log("x");
  // The line that crossed the limit goes too; only the notice is left.
  EXPECT_EQ(w.console().consoleText, cleared);
  // Characters, not bytes: 2-byte letters count once.
  std::string wide;
  // Each of these letters is one character but two bytes in UTF-8. The buffer comes to 15000
  // characters and nearly 30000 bytes, so counting bytes would clear it instead of warning in
  // yellow.
  for (size_t i = 0; i < 15000 - line.size(); ++i) wide += "\xC3\xA9";
  w.console().consoleText = wide;
  Console::Log("x");
  EXPECT_EQ(w.console().consoleText, wide + line + yellow);
}

TEST(ConsoleBuffer, ColoursAreSixUpperCaseHexDigitsOfTheTruncatedChannels) {
  EXPECT_EQ(Console::ColorToHex(platform::Color::yellow()), "FFEB04");
  EXPECT_EQ(Console::ColorToHex(platform::Color::cyan()), "00FFFF");
  // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7F, 0.999 * 255 = 254.7 gives FE and
  // 0.0039 * 255 = 0.99 gives 00. Alpha does not appear.
  EXPECT_EQ(Console::ColorToHex({0.5f, 0.999f, 0.0039f, 0.1f}), "7FFE00");
  // Values outside 0 to 1 are clamped first, so -1 gives 00 and 2 gives FF; 0.0627451 * 255 is 16,
  // which is 10 in hex.
  EXPECT_EQ(Console::ColorToHex({-1.0f, 2.0f, 0.0627451f, 1.0f}), "00FF10");
}

TEST(ConsoleBuiltIns, TimeStampTakesBooleanWordsAndRefusesTheRest) {
  ConsoleWorld w;
  // A fixed start time and a zero offset make the printed stamp predictable on whatever machine
  // runs the test.
  w.world().application().utcAtStartup = platform::DateTime(2026, 12, 29, 13, 45, 0, 0, platform::DateTimeKind::Utc);
  w.world().application().utcOffset = platform::TimeSpan(0, 0, 0);
  struct Case {
    const char* word;
    std::optional<bool> value;
  };
  // Only yes, no, true, false, 1 and 0 count, in any of the letter cases tried here; common short
  // forms such as "y" and "on" are refused. An empty optional means refused, which is different
  // from false.
  const Case cases[] = {{"yes", true}, {"NO", false}, {"True", true}, {"false", false}, {"1", true},
                        {"0", false},  {"2", {}},     {"", {}},       {"y", {}},        {"on", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Console::StringToBool(c.word), c.value);
  }
  w.Enter("BK_SHOW_TIMESTAMP 2");
  EXPECT_FALSE(w.console().showTimeStamp);
  EXPECT_EQ(w.console().consoleText, Printed("The entered value is not a valid boolean value", "FF0000"));
  w.console().consoleText.clear();
  w.Enter("bk_show_timestamp yes");
  EXPECT_TRUE(w.console().showTimeStamp);
  // The confirmation already carries the stamp, so the setting is changed before the message is
  // printed.
  EXPECT_EQ(w.console().consoleText, "[13:45]  " + Printed("Change successful", "00FF00"));
}

TEST(ConsoleBuiltIns, TheKeyListHasItsGroupsAndLineBreaksAndChangeKeyTakesNamesOrIndices) {
  ConsoleWorld w;
  w.Enter("BK_CHANGE_KEY?");
  const std::string text = w.console().consoleText;
  const std::string head = "<color=#00FFFF>> Command Info: \nSPECIAL KEYS 1: ";
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The count passes 64 after Escape's item: the line breaks there.
  EXPECT_EQ(text.substr(head.size(), 67), "None[0],Backspace[1],Tab[2],Clear[3],Return[4],Pause[5],Escape[6],\n");
  // The names in enumeration order. The numbers in the list are positions in this order, not the
  // key codes' own values.
  const auto& names = platform::EnumInfoOf<KeyCode>().names();
  // The position of the first key in each group with the header printed before it; the first
  // entry, for example, expects a blank line and then "NUMERIC KEYS: Alpha0[22],".
  const std::pair<int, const char*> groups[] = {
      {22, "NUMERIC KEYS: "},    {32, "SPECIAL KEYS 2: "}, {45, "ALPHA KEYS: "},
      {71, "KEYPAD KEYS: "},     {89, "SPECIAL KEYS 3: "}, {98, "F KEYS: "},
      {113, "SPECIAL KEYS 4: "}, {134, "MOUSE: "},         {141, "JOYSTICK KEYS: "}};
  for (const auto& [index, header] : groups) {
    const std::string expected =
        std::string("\n\n") + header + names[static_cast<size_t>(index)] + "[" + std::to_string(index) + "],";
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // Two positions are pinned to literal names, because the loop above takes its names from the
  // enumeration and would not notice if a header had slipped to another key.
  EXPECT_EQ(names[22], "Alpha0");
  EXPECT_EQ(names[98], "F1");
  const size_t last = platform::EnumInfoOf<KeyCode>().size() - 1;
  const std::string lastItem = "Joystick8Button19[" + std::to_string(last) + "]";
  EXPECT_NE(text.find(lastItem + "\n"), std::string::npos);  // no comma after the last
  EXPECT_EQ(text.find(lastItem + ","), std::string::npos);
  // No line of the list is much longer than 64 characters.
  std::istringstream lines(text);
  // A line breaks only after the item that takes it past 64 characters, so it may run over by the
  // rest of that item; the extra 40 leave room for this.
  for (std::string row; std::getline(lines, row);) EXPECT_LT(row.size(), 64u + 40u) << row;

  struct Case {
    const char* argument;
    std::optional<KeyCode> key;
  };
  // Names match in any letter case, as "tab" shows, and a number is taken as a position: 2 is Tab
  // and 45 is A. Positions outside the list, unknown names and an empty argument are refused.
  const Case cases[] = {{"F1", KeyCode::F1}, {"tab", KeyCode::Tab},
                        {"2", KeyCode::Tab}, {"45", KeyCode::A},
                        {"9999", {}},        {"-1", {}},
                        {"NotAKey", {}},     {"", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    // Set back for each case, so a refused argument can be seen to leave the current key as it
    // was.
    w.console().consoleKey = KeyCode::BackQuote;
    w.console().consoleText.clear();
    Console::RunCommand(std::string("BK_CHANGE_KEY ") + c.argument);
    EXPECT_EQ(w.console().consoleKey, c.key.value_or(KeyCode::BackQuote));
    EXPECT_EQ(w.console().consoleText, c.key ? Printed("Change successful", "00FF00")
                                             : Printed("The entered value is not a valid KeyCode value", "FF0000"));
  }
  // The new key toggles the panel, the old one no longer does.
  Console::RunCommand("BK_CHANGE_KEY F2");
  // ConsoleWorld starts with the panel open, so a press that works closes it.
  ASSERT_TRUE(w.console().opening);
  w.Tap(KeyCode::BackQuote);
  EXPECT_TRUE(w.console().opening);
  w.Tap(KeyCode::F2);
  EXPECT_FALSE(w.console().opening);
}

TEST(ConsoleBuiltIns, TheEngineLogComesInColouredByTypeWhileShownWithTheTimeStampWhenOn) {
  ConsoleWorld w;
  w.world().application().utcAtStartup = platform::DateTime(2026, 12, 29, 8, 5, 0, 0, platform::DateTimeKind::Utc);
  w.world().application().utcOffset = platform::TimeSpan(0, 0, 0);
  platform::LogCapture quiet;
  // Logged before the engine log is shown; a later check makes sure that it is not brought in
  // afterwards.
  platform::Debug::LogWarning("before");
  w.Enter("BK_SHOW_DEBUGLOG true");
  w.Enter("BK_SHOW_DEBUGLOG yes");  // shown once, not twice
  w.console().consoleText.clear();
  platform::Debug::LogWarning("careful");
  platform::Debug::LogError("broken");
  platform::Debug::Log("note");
  // A reference to the live buffer, not a copy, so the checks further down see what has been
  // printed since each clear.
  const std::string& text = w.console().consoleText;
  EXPECT_EQ(text.find(Printed("careful", "FFEB04")), 0u) << text;
  EXPECT_NE(text.find(Printed("broken", "FF0000")), std::string::npos);
  EXPECT_NE(text.find(Printed("note", "00FFFF")), std::string::npos);
  EXPECT_EQ(text.find("before"), std::string::npos);
  // Message and stack trace: two lines each.
  size_t lines = 0;
  for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at + 1)) ++lines;
  // Three messages with two coloured lines each. Had the second BK_SHOW_DEBUGLOG hooked the log
  // again, there would be twelve.
  EXPECT_EQ(lines, 6u);

  w.Enter("BK_SHOW_TIMESTAMP 1");
  w.console().consoleText.clear();
  platform::Debug::LogWarning("stamped");
  // The stamp stands in front of the colour tag, not inside the coloured text.
  EXPECT_EQ(text.find("[08:05]  " + Printed("stamped", "FFEB04")), 0u) << text;

  w.Enter("BK_SHOW_DEBUGLOG 0");
  w.console().consoleText.clear();
  platform::Debug::LogError("after");
  EXPECT_EQ(text, "");
}

TEST(ConsolePanel, TheKeySlidesThePanelInAndOutAndTheTouchKeyboardSubmitsItsLine) {
  // The plain world is used here, because this test installs the console itself and follows the
  // panel from its closed state.
  devtoolstest::DevToolsWorld w;
  Console* console = Console::Install();
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(Console::Install(), console);  // one per world
  w.Step();
  UIBrakkel& panel = *UIBrakkel::Instance();
  platform::GameObject* inner = panel.Inner->gameObject();
  // Closed means that only the inner part is inactive; the panel object around it already exists
  // and can be reached.
  EXPECT_FALSE(inner->activeSelf());
  // The scene's font size is on every label of the panel.
  for (const platform::Text* label : {panel.historyText.get(), panel.placeholderText.get(), panel.inputText.get()})
    EXPECT_EQ(label->fontSize(), panel.fontSize);
  panel.SetFontSize(40);
  EXPECT_EQ(panel.inputText->fontSize(), 40);
  w.Tap(KeyCode::BackQuote);
  EXPECT_TRUE(console->opening);
  EXPECT_TRUE(inner->activeSelf());
  // The panel is active at once but still above its resting place; Settle then lets the slide run
  // down to 0.
  EXPECT_GT(panel.Inner->anchoredPosition().y, 0.0f);
  w.Settle();
  EXPECT_FLOAT_EQ(panel.Inner->anchoredPosition().y, 0.0f);
  EXPECT_TRUE(panel.inputField->isFocused());

  ConsoleRecorder gold;
  gold.Register("AddGold");
  panel.inputField->Type("addgold 3");
  ASSERT_TRUE(panel.inputField->Submit());  // the edit ends: the touch keyboard opens
  w.Step();
  // Submitting ends the edit, yet the input has focus again a step later, so the next line can be
  // typed without a click.
  EXPECT_TRUE(panel.inputField->isFocused());
  auto keyboard = platform::TouchScreenKeyboardScript::current();
  ASSERT_TRUE(keyboard);
  EXPECT_EQ(keyboard->type(), platform::TouchScreenKeyboardType::Default);
  EXPECT_EQ(keyboard->text(), "");
  platform::TouchScreenKeyboardScript::Type("AddGold 5");
  w.Step();
  // Text typed on the touch keyboard runs nothing until Done is pressed; only the line from the
  // panel has been recorded so far.
  EXPECT_EQ(gold.calls, std::vector<std::string>{"3"});
  platform::TouchScreenKeyboardScript::Done();
  w.Step();
  EXPECT_EQ(gold.calls, (std::vector<std::string>{"3", "5"}));
  EXPECT_EQ(console->history.front(), "AddGold 5");

  w.Tap(KeyCode::BackQuote);
  // The flag changes with the key press, while the inner object stays active until the slide out
  // has finished and is switched off only then.
  EXPECT_FALSE(console->opening);
  w.Settle();
  EXPECT_FALSE(inner->activeSelf());
  // Closed, the panel rests one console height above its open position, which is where the next
  // opening slides from.
  EXPECT_FLOAT_EQ(panel.Inner->anchoredPosition().y, panel.GetConsoleHeight());
}

TEST(ConsoleTestBuildsOnly, OutsideTestModeThereIsNoConsoleAndNothingRegisters) {
  devtoolstest::DevToolsWorld w(false);
  EXPECT_EQ(Console::Install(), nullptr);
  EXPECT_EQ(platform::FindObjectOfType<Console>(), nullptr);
  // Even a console placed in a scene by mistake goes away at once.
  const Console* original = platform::Resources::Load<Console>(Console::TemplatePath);
  ASSERT_NE(original, nullptr);
  platform::Instantiate(original);
  // Checked before any step: the misplaced console must not be reachable as the singleton even for
  // the rest of the current frame.
  EXPECT_EQ(Console::singleton(), nullptr);
  int runs = 0;
  // Registering and running must both be harmless without a console, since callers do not check
  // for one first.
  Console::AddCommand("AddGold", [&] { ++runs; });
  Console::RunCommand("AddGold");
  w.Step();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(platform::FindObjectOfType<Console>(), nullptr);
  EXPECT_EQ(platform::FindObjectOfType<UIBrakkel>(), nullptr);
}

TEST(ConsoleTestBuildsOnly, ASecondConsoleGivesWayToTheFirst) {
  devtoolstest::DevToolsWorld w;
  Console* first = Console::Install();
  ASSERT_NE(first, nullptr);
  // Instantiated directly, because Install would only hand back the existing console and no second
  // one would appear.
  platform::Instantiate(platform::Resources::Load<Console>(Console::TemplatePath));
  w.Step();
  // The newcomer is the one that goes, so pointers to the first console and the commands
  // registered with it stay good.
  EXPECT_EQ(Console::singleton(), first);
  EXPECT_EQ(platform::FindObjectsOfType<Console>().size(), 1u);
}

TEST(ConsoleTestBuildsOnly, NoSceneOfTheGameCarriesTheConsoleOrTheCheats) {
  const std::filesystem::path scenes = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content" / "Scenes";
  // Counts the files read, so an empty scene directory fails the test instead of passing it
  // without a single check.
  int read = 0;
  // Looks only at the entries directly in this directory; a missing directory throws, which fails
  // the test too.
  for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The quotes make the first three match whole type names only, while the last is a bare path
    // and matches any reference that begins with it.
    for (const char* type : {"\"Brakkel.Console\"", "\"UIBrakkel\"", "\"CheatSystem\"", "Prefab/DevTools/Brakkel"})
      EXPECT_EQ(text.str().find(type), std::string::npos) << entry.path() << " carries " << type;
    ++read;
  }
  EXPECT_GT(read, 0);
}

}  // namespace
