/*
 * Turns lines of input into command runs and collects their output as coloured text. A submitted
 * line goes through OnSubmit, which finds the command, records the line and then runs it; typing
 * goes through OnValueChanged, which rebuilds the suggestions that Update lets the keys pick from.
 * The static functions reach the console through a slot in the current world and do nothing while
 * that slot is empty. OnCreate therefore fills the slot before it registers the built-in commands,
 * whose errors print by the same route.
 */
#include "devtools/console/Console.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "devtools/console/BrakkelSettings.h"
#include "devtools/console/UIBrakkel.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/NumberParse.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace Brakkel {
namespace {

// Kept per world, so consoles in two worlds don't share commands, history or text.
struct ConsoleSlot {
  platform::Ref<Console> instance;
};

ConsoleSlot& ConsoleSlotOf(platform::World& world) { return world.Slot<ConsoleSlot>(); }

// ASCII only, so a name and its upper-cased form have the same length.
std::string ConsoleUpper(std::string text) {
  // The inner cast matters: toupper is undefined for a negative value, which is what a UTF-8 byte
  // above 127 becomes where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Empty text counts as blank too, because all_of is true for an empty range.
bool ConsoleIsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Characters, not bytes: UTF-8 continuation bytes are not counted.
int ConsoleLength(const std::string& text) {
  // The two bytes of "é", C3 A9, count as one: C3 is a lead byte, and A9 has the continuation
  // pattern 10xxxxxx.
  int count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

const std::string kConsoleWhite = "FFFFFF";
const std::string kConsoleCyan = Console::ColorToHex(platform::Color::cyan());
const std::string kConsoleYellow = Console::ColorToHex(platform::Color::yellow());
const std::string kConsoleRed = Console::ColorToHex(platform::Color::red());
const std::string kConsoleGreen = Console::ColorToHex(platform::Color::green());

// Group headers of the key list, before the key at that index.
constexpr std::array<std::pair<int, const char*>, 9> kConsoleKeyGroups{{
    {22, "\n\nNUMERIC KEYS: "},
    {32, "\n\nSPECIAL KEYS 2: "},
    {45, "\n\nALPHA KEYS: "},
    {71, "\n\nKEYPAD KEYS: "},
    {89, "\n\nSPECIAL KEYS 3: "},
    {98, "\n\nF KEYS: "},
    {113, "\n\nSPECIAL KEYS 4: "},
    {134, "\n\nMOUSE: "},
    {141, "\n\nJOYSTICK KEYS: "},
}};
// A line is broken after the item that takes it past this length, so lines can be somewhat longer.
constexpr size_t kConsoleKeyLineLength = 64;

}  // namespace

Console* Console::singleton() { return ConsoleSlotOf(platform::World::Current()).instance.get(); }

Console* Console::Install() {
  if (!GlobalData::IsTestMode()) return nullptr;
  if (Console* live = singleton()) return live;
  const Console* original = platform::Resources::Load<Console>(TemplatePath);
  if (original == nullptr) {
    platform::Debug::LogError(std::string("Brakkel: no console template at \"") + TemplatePath + "\"");
    return nullptr;
  }
  // The result is not used: the copy puts itself in the slot in OnCreate, and the slot is read
  // back below. If it did not take the slot, the caller gets null.
  platform::Instantiate(original);
  return singleton();
}

// --- registration ---------------------------------------------------------------

void Console::AddCommand(Command command) {
  // Without a console the command is dropped, not queued, so Install has to come before
  // registration.
  if (Console* console = singleton()) console->Register(std::move(command));
}
void Console::AddCommand(const std::string& name, Command::NoArgsAction action) {
  AddCommand(Command(name, std::move(action)));
}
void Console::AddCommand(const std::string& name, Command::NoArgsAction action, const std::string& helpText) {
  AddCommand(Command(name, std::move(action), helpText));
}
void Console::AddCommand(const std::string& name, Command::NoArgsAction action, Command::HelpAction helpFunction) {
  AddCommand(Command(name, std::move(action), std::move(helpFunction)));
}
void Console::AddCommand(const std::string& name, Command::OneStringArgAction action) {
  AddCommand(Command(name, std::move(action)));
}
void Console::AddCommand(const std::string& name, Command::OneStringArgAction action, const std::string& helpText) {
  AddCommand(Command(name, std::move(action), helpText));
}
void Console::AddCommand(const std::string& name, Command::OneStringArgAction action,
                         Command::HelpAction helpFunction) {
  AddCommand(Command(name, std::move(action), std::move(helpFunction)));
}

// Keeps names unique regardless of case, so a "help" added after the built-in "HELP" is refused.
// GetIndexCommand relies on this when it stops at its first match.
void Console::Register(Command command) {
  const std::string upper = ConsoleUpper(command.CommandName());
  for (const Command& existing : consoleCommands) {
    if (ConsoleUpper(existing.CommandName()) == upper) {
      LogError("The command " + command.CommandName() + " already exists");
      return;
    }
  }
  consoleCommands.push_back(std::move(command));
}

// Unlike registration and lookup, this compares case: removing "help" leaves "HELP" in place and
// prints the warning.
void Console::RemoveCommand(const std::string& name) {
  Console* console = singleton();
  if (console == nullptr) return;
  auto& commands = console->consoleCommands;
  auto found =
      std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.CommandName() == name; });
  if (found == commands.end()) {
    LogWarning("The command " + name + " could not be found");
    return;
  }
  // Later commands move down by one, so an index taken from GetIndexCommand before this point may
  // now name another command.
  commands.erase(found);
  Log("Command " + name + " removed successfully", platform::Color::green());
}

// Takes the full submit path, so text waiting in the panel's input field is cleared as well.
void Console::RunCommand(const std::string& line) {
  if (Console* console = singleton()) console->OnSubmit(line);
}

// --- output -----------------------------------------------------------------------

void Console::Log(const std::string& text) { Log(text, kConsoleWhite); }
void Console::LogInfo(const std::string& text) { Log(text, kConsoleCyan); }
void Console::LogWarning(const std::string& text) { Log(text, kConsoleYellow); }
void Console::LogError(const std::string& text) { Log(text, kConsoleRed); }
void Console::Log(const std::string& text, const platform::Color& colour) { Log(text, ColorToHex(colour)); }
// The colour is placed straight after the "#" of the tag, so pass the digits without one.
void Console::Log(const std::string& text, const std::string& hexColour) {
  if (Console* console = singleton()) console->BasePrint(text, hexColour);
}

// Empties the printed text alone; the lines entered and the suggestions stay.
void Console::Clear() {
  if (Console* console = singleton()) console->consoleText.clear();
}

std::string Console::ColorToHex(const platform::Color& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (float component : {colour.r, colour.g, colour.b}) {
    // In double: the float channels of yellow (0.92156863) make 235, not 234.
    const double scaled = static_cast<double>(component) * 255.0;
    // The negated test also sends NaN to 0, since converting NaN to int is undefined. A channel of
    // 0.5 gives 127.5, cut to 127, and prints as "7F".
    const int value = !(scaled > 0.0) ? 0 : scaled >= 255.0 ? 255 : static_cast<int>(scaled);
    hex += kDigits[value >> 4];
    hex += kDigits[value & 0xF];
  }
  return hex;
}

std::optional<bool> Console::StringToBool(const std::string& text) {
  const std::string upper = ConsoleUpper(text);
  if (upper == "TRUE" || upper == "YES") return true;
  if (upper == "FALSE" || upper == "NO") return false;
  // A number other than 0 or 1 parses but matches neither test, so 2 ends as nullopt.
  if (auto number = platform::ParseInt32(text)) {
    if (*number == 0) return false;
    if (*number == 1) return true;
  }
  return std::nullopt;
}

void Console::BasePrint(const std::string& text, const std::string& colour) {
  const std::string line = "> " + text + "\n";
  if (showTimeStamp) {
    auto time = platform::Device::Now().ToString("t");
    consoleText += "[" + (time ? *time : std::string()) + "]  ";
  }
  consoleText += "<color=#" + colour + ">" + line + "</color>";
  // The notices go in as they are: printed as lines they would be policed again.
  const int length = ConsoleLength(consoleText);
  // The length covers the whole buffer with its tags and earlier notices, after the new line went
  // in. From 15000 characters a yellow notice is added, from 16000 a red one, and from 18000 the
  // buffer is emptied, taking the line just printed with it.
  if (length > AUTOCLEAR_THRESHOLD - 1) {
    consoleText.clear();
    consoleText += "<color=#" + kConsoleYellow + ">Buffer cleared automatically\n</color>";
  } else if (length > DANGER_THRESHOLD - 1) {
    consoleText += "<color=#" + kConsoleRed + ">Buffer size too large. You should clear the console\n</color>";
  } else if (length >= WARNING_THRESHOLD) {
    consoleText += "<color=#" + kConsoleYellow + ">Buffer size too large. You should clear the console\n</color>";
  }
}

// Makes two entries in the same colour, the message and then its stack trace.
void Console::LogCallback(const std::string& message, const std::string& stackTrace, platform::LogType type) {
  std::string colour;
  switch (type) {
    case platform::LogType::Warning: colour = kConsoleYellow; break;
    case platform::LogType::Log: colour = kConsoleCyan; break;
    default: colour = kConsoleRed; break;  // error, assert, exception
  }
  BasePrint(message, colour);
  BasePrint(stackTrace, colour);
}

// --- lifecycle --------------------------------------------------------------------

bool Console::IsSingleton() const {
  // Asks the component's own world, not the current one. Start and Update use this so that a
  // console that did not get the slot handles no keys and leaves the panel alone.
  platform::World* w = world();
  return w != nullptr && ConsoleSlotOf(*w).instance.get() == this;
}

void Console::OnCreate() {
  ZindleBehaviour::OnCreate();
  ConsoleSlot& slot = ConsoleSlotOf(world() ? *world() : platform::World::Current());
  if (slot.instance) {
    // A duplicate removes just its component, while the test-build check below removes the whole
    // game object.
    platform::Destroy(this);
    return;
  }
  // Outside a test build the console and its panel are gone before anyone can register.
  if (!GlobalData::IsTestMode()) {
    platform::Destroy(gameObject());
    return;
  }
  // Must come before RegisterBuiltIns: Register prints its errors through the singleton, and they
  // would be lost while the slot is empty.
  slot.instance = this;
  if (dontDestroyOnLoad) platform::DontDestroyOnLoad(gameObject());
  RegisterBuiltIns();
}

void Console::OnRelease() {
  ZindleBehaviour::OnRelease();
  if (logHook_ != 0 && world() != nullptr) {
    // Release may come while another world is current, so the console's own world is made current
    // while the handler is removed.
    platform::World::Scope scope(*world());
    platform::Debug::RemoveLogHandler(logHook_);
  }
  logHook_ = 0;
}

void Console::Start() {
  if (!IsSingleton()) return;
  // Flag and panel start out closed together, so the first ToggleUI opens the panel.
  opening = false;
  if (UIBrakkel* panel = UIBrakkel::Instance()) panel->Hide();
}

void Console::Update() {
  if (!IsSingleton()) return;
  using platform::Input;
  using platform::KeyCode;
  if (Input::GetKeyDown(consoleKey)) ToggleUI();
  UIBrakkel* panel = UIBrakkel::Instance();
  // With no panel the input counts as empty, which skips Tab and Escape but still lets the arrows
  // walk the history.
  const std::string input = panel ? panel->GetInput() : std::string();
  if (!input.empty()) {
    if (Input::GetKeyDown(KeyCode::Tab) && !candidates.empty()) {
      const int pick = std::clamp(selectedCandidate, 0, static_cast<int>(candidates.size()) - 1);
      // A copy, so the name stays valid if setting the field leads to OnValueChanged, which
      // rebuilds the candidates.
      const std::string name = candidates[static_cast<size_t>(pick)];
      if (panel) panel->SetInputField(name, true);
      candidates.clear();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
      candidates.clear();
    }
  }
  const bool up = Input::GetKeyDown(KeyCode::UpArrow);
  // When both arrows go down in the same frame, Up wins.
  const bool down = !up && Input::GetKeyDown(KeyCode::DownArrow);
  if (!up && !down) return;
  if ((inHistory || input.empty()) && !history.empty()) {
    // The newest line is at index 0, so Up adds one to reach older lines. With three lines,
    // repeated Up goes from -1 to 0, 1, 2 and stays at 2; Down stops at 0.
    selectedHistory = std::clamp(selectedHistory + (up ? 1 : -1), 0, static_cast<int>(history.size()) - 1);
    // Set before the field is filled, so that OnValueChanged sees the same text and keeps the
    // browsing state. Otherwise the recalled line would look typed and end the browsing.
    lastText = history[static_cast<size_t>(selectedHistory)];
    showHelp = false;
    inHistory = true;
    if (panel) panel->SetInputField(lastText, false);
  } else {
    // With no candidates the size less one is -1, and std::clamp needs an upper bound no lower
    // than its lower one. Suggestions count from the top, so here Up subtracts.
    const int last = std::max(0, static_cast<int>(candidates.size()) - 1);
    selectedCandidate = std::clamp(selectedCandidate + (up ? -1 : 1), 0, last);
    if (panel) panel->HilightHelp(selectedCandidate);
  }
}

// --- the console at work -------------------------------------------------------------

void Console::ToggleUI() {
  opening = !opening;
  if (UIBrakkel* panel = UIBrakkel::Instance()) panel->SwitchUI(opening);
}

int Console::GetIndexCommand(const std::string& input) const {
  if (input.empty()) return -1;
  const std::string upperInput = ConsoleUpper(input);
  // With no space, find returns npos and the whole line is the word. A line that starts with a
  // space gives an empty word, so " HELP" does not find HELP.
  const std::string firstWord = upperInput.substr(0, upperInput.find(' '));
  for (size_t i = 0; i < consoleCommands.size(); ++i) {
    const std::string name = ConsoleUpper(consoleCommands[i].CommandName());
    if (name == firstWord || upperInput == name + "?") return static_cast<int>(i);
  }
  return -1;
}

void Console::ExecuteCommand(const std::string& input, int index) {
  // An unknown command arrives as -1 and ends here without a message.
  if (index < 0 || index >= static_cast<int>(consoleCommands.size())) return;
  // A copy: the action may add or remove commands.
  const Command command = consoleCommands[static_cast<size_t>(index)];
  const std::string& name = command.CommandName();
  if (ConsoleUpper(input) == ConsoleUpper(name) + "?") {
    ShowHelp(command);
    return;
  }
  // Skips the name and one space: for "AddGold 50" that is 7 + 1, leaving "50". Further spaces
  // stay in the argument. The min below keeps substr from throwing if the input is shorter than
  // the name.
  const size_t skip = name.size() + (input.find(' ') != std::string::npos ? 1 : 0);
  const std::string argument = input.substr(std::min(skip, input.size()));
  if (command.DelegateType() == DelegateTypes::OneStringArg) {
    if (command.OneStringArgDelegate()) command.OneStringArgDelegate()(argument);
  } else if (command.NoArgsDelegate()) {
    // Text after the name is ignored here, so "HELP me" runs HELP.
    command.NoArgsDelegate()();
  }
}

// A help function takes precedence and does its own printing.
void Console::ShowHelp(const Command& command) {
  if (command.HelpFunction()) {
    command.HelpFunction()();
    return;
  }
  const auto& help = command.HelpText();
  LogInfo("Command Info: " + (help && !help->empty() ? *help : std::string("There's no help for this command")));
}

void Console::OnSubmit(const std::string& input) {
  const int index = GetIndexCommand(input);
  // Lines that name no command are recorded too, and repeats are kept.
  history.insert(history.begin(), input);
  // Back to before the newest line, so the next Up recalls the one just entered.
  selectedHistory = -1;
  if (UIBrakkel* panel = UIBrakkel::Instance()) {
    panel->AddTextHistory(input);
    panel->ClearInputField();
  }
  ExecuteCommand(input, index);
  showHelp = true;
}

void Console::OnValueChanged(const std::string& input) {
  // lastText is the line the history browsing put in the field. Different text means the user has
  // typed, which ends the browsing and turns suggestions back on.
  if (lastText != input) {
    showHelp = true;
    inHistory = false;
    lastText.clear();
  }
  UIBrakkel* panel = UIBrakkel::Instance();
  // Cleared ahead of the early return, so blank input or a recalled line leaves no old suggestions
  // showing.
  if (panel) panel->ClearHelp();
  if (!showHelp || !helpEnabled || ConsoleIsBlank(input)) return;
  SetCandidate(input);
  ShowCandidates();
}

// Keeps the selected name selected as the list narrows. With the built-ins, "B" lists
// BK_CHANGE_KEY at index 2; after "BK_C" it is at index 1, and the selection follows it. The whole
// input is the prefix, so typing an argument empties the list.
void Console::SetCandidate(const std::string& input) {
  std::optional<std::string> remembered;
  if (selectedCandidate >= 0 && selectedCandidate < static_cast<int>(candidates.size()))
    remembered = candidates[static_cast<size_t>(selectedCandidate)];
  const std::string prefix = ConsoleUpper(input);
  candidates.clear();
  for (const Command& command : consoleCommands)
    if (ConsoleUpper(command.CommandName()).starts_with(prefix)) candidates.push_back(command.CommandName());
  selectedCandidate = 0;
  if (remembered) {
    auto found = std::find(candidates.begin(), candidates.end(), *remembered);
    if (found != candidates.end()) selectedCandidate = static_cast<int>(found - candidates.begin());
  }
}

// Adds rows without removing old ones, so it counts on OnValueChanged having called ClearHelp.
void Console::ShowCandidates() {
  UIBrakkel* panel = UIBrakkel::Instance();
  if (panel == nullptr) return;
  for (size_t i = 0; i < candidates.size(); ++i) panel->AddHelp(static_cast<int>(i), candidates[i]);
  panel->HilightHelp(selectedCandidate);
}

// --- built-in commands ---------------------------------------------------------------

void Console::RegisterBuiltIns() {
  // The list is read when HELP runs, so commands registered later show up in it.
  Register(Command(
      "HELP",
      [this] {
        std::string text = "List of commands available:\n";
        for (const Command& command : consoleCommands) text += command.CommandName() + "\n";
        LogInfo(text);
      },
      std::string("Shows a list of all Commands available")));
  Register(Command(
      "BK_INFO", [] { LogInfo("Brakkel\nVersion 1.0\n" + BrakkelSettings::ContactLine() + "\n+More updates soon"); },
      std::string("Shows info about the Brakkel")));
  Register(Command(
      "BK_CLEAR", [] { Clear(); }, std::string("Clears the console")));
  Register(Command(
      "BK_CHANGE_KEY", [this](const std::string& key) { ChangeKey(key); },
      Command::HelpAction([this] { ShowKeyList(); })));
  Register(Command(
      "BK_SHOW_DEBUGLOG",
      [this](const std::string& value) {
        auto on = StringToBool(value);
        if (!on) {
          LogError("The entered value is not a valid boolean value");
          return;
        }
        ShowDebugLog(*on);
        Log("Change successful", platform::Color::green());
      },
      std::string("Establishes whether or not to show the engine's debug log in the console")));
  Register(Command(
      "BK_SHOW_TIMESTAMP",
      [this](const std::string& value) {
        auto on = StringToBool(value);
        if (!on) {
          LogError("The entered value is not a valid boolean value");
          return;
        }
        // Set before the confirmation is printed, so that line already follows the new setting.
        showTimeStamp = *on;
        Log("Change successful", platform::Color::green());
      },
      std::string("Establishes whether or not to show the time stamp for each command")));
}

void Console::ChangeKey(const std::string& key) {
  const auto& names = platform::EnumInfoOf<platform::KeyCode>().names();
  std::optional<platform::KeyCode> code;
  // A number is a position in the list of key names, as shown in brackets by ShowKeyList, not the
  // KeyCode's own value. One outside the list leaves the code unset and the current key unchanged.
  if (auto index = platform::ParseInt32(key)) {
    if (*index >= 0 && static_cast<size_t>(*index) < names.size())
      code = platform::EnumParse<platform::KeyCode>(names[static_cast<size_t>(*index)]);
  } else {
    code = platform::EnumParse<platform::KeyCode>(key, true);
  }
  if (!code) {
    LogError("The entered value is not a valid KeyCode value");
    return;
  }
  consoleKey = *code;
  Log("Change successful", platform::Color::green());
}

void Console::ShowKeyList() {
  const auto& names = platform::EnumInfoOf<platform::KeyCode>().names();
  std::string text = "\nSPECIAL KEYS 1: ";
  size_t count = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // The group positions are indexes into the same name list, so adding or reordering KeyCode
    // names means adjusting that table.
    for (const auto& [at, header] : kConsoleKeyGroups) {
      if (static_cast<size_t>(at) == i) {
        text += header;
        count = 0;
      }
    }
    std::string item = names[i] + "[" + std::to_string(i) + "]";
    if (i + 1 < names.size()) item += ",";
    text += item;
    count += item.size();
    // If the count is 60 and a 9-character item follows, it reaches 69 and the line ends after
    // that item.
    if (count > kConsoleKeyLineLength) {
      text += "\n";
      count = 0;
    }
  }
  LogInfo("Command Info: " + text);
}

void Console::ShowDebugLog(bool on) {
  // A zero hook means no handler is installed. Checking it keeps a repeated "on" from adding a
  // second handler, which would print messages twice.
  if (on && logHook_ == 0) {
    platform::Ref<Console> self(this);
    logHook_ = platform::Debug::AddLogHandler(
        [self](const std::string& message, const std::string& stackTrace, platform::LogType type) {
          if (Console* console = self.get()) console->LogCallback(message, stackTrace, type);
        });
  } else if (!on && logHook_ != 0) {
    platform::Debug::RemoveLogHandler(logHook_);
    logHook_ = 0;
  }
}

}  // namespace Brakkel
