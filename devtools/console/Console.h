#pragma once
// Brakkel::Console: the developer console's core, a scene component and the
// world's one console (`singleton`). It exists only in test builds: created
// while the build flag IsTestMode is off it destroys itself and registers
// nothing, so every registration (AddCommand) then does nothing either.
// It keeps the commands in registration order, matches a line on its
// upper-cased first word or on "NAME?" (the command's help), suggests commands
// by prefix, completes with Tab, browses the lines entered with Up and Down,
// and prints into a rich-text buffer that is policed by size. The panel
// (UIBrakkel) shows the input and the lines entered; the buffer itself is read
// through consoleText. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devtools/console/Command.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/input/KeyCode.h"

namespace Brakkel {

class Console : public Zindle::ZindleBehaviour {
 public:
  static constexpr int WARNING_THRESHOLD = 15000;
  static constexpr int DANGER_THRESHOLD = 16000;
  static constexpr int AUTOCLEAR_THRESHOLD = 18000;
  // The console with its panel, for test builds (Install).
  static constexpr const char* TemplatePath = "Prefab/DevTools/Brakkel";

  bool helpEnabled = true;
  std::vector<Command> consoleCommands;
  std::vector<std::string> candidates;
  int selectedCandidate = 0;
  std::vector<std::string> history;  // newest first
  int selectedHistory = -1;
  platform::KeyCode consoleKey = platform::KeyCode::BackQuote;
  bool dontDestroyOnLoad = false;
  bool opening = false;
  bool showHelp = true;
  bool inHistory = false;
  bool showTimeStamp = false;
  std::string consoleText;
  std::string lastText;

  // The current world's console; null outside test builds.
  static Console* singleton();
  // In a test build, the console of the current world, made from its
  // template when there is none yet; null (and nothing made) otherwise.
  static Console* Install();

  // --- registration (on the singleton; nothing without one) ------------------
  // A name already taken, in any letter case, is refused with an error in the buffer.
  static void AddCommand(Command command);
  static void AddCommand(const std::string& name, Command::NoArgsAction action);
  static void AddCommand(const std::string& name, Command::NoArgsAction action, const std::string& helpText);
  static void AddCommand(const std::string& name, Command::NoArgsAction action, Command::HelpAction helpFunction);
  static void AddCommand(const std::string& name, Command::OneStringArgAction action);
  static void AddCommand(const std::string& name, Command::OneStringArgAction action, const std::string& helpText);
  static void AddCommand(const std::string& name, Command::OneStringArgAction action, Command::HelpAction helpFunction);
  // The first command of exactly that name.
  static void RemoveCommand(const std::string& name);
  // The line as if it had been submitted: into the history, then run.
  static void RunCommand(const std::string& line);

  // --- output into the buffer --------------------------------------------------
  static void Log(const std::string& text);
  static void LogInfo(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
  static void Log(const std::string& text, const platform::Color& colour);
  static void Log(const std::string& text, const std::string& hexColour);
  static void Clear();
  // Six upper-case hex digits, each channel times 255 truncated (alpha ignored).
  static std::string ColorToHex(const platform::Color& colour);
  // "true"/"false" and "yes"/"no" in any case, 0 and 1; nothing else.
  static std::optional<bool> StringToBool(const std::string& text);

  // --- the console at work -----------------------------------------------------
  void ToggleUI();
  // The index of the command the line names, -1 when none.
  int GetIndexCommand(const std::string& input) const;
  void ExecuteCommand(const std::string& input, int index);
  // The panel's input events.
  void OnSubmit(const std::string& input);
  void OnValueChanged(const std::string& input);
  void SetCandidate(const std::string& input);
  // The engine log hook (BK_SHOW_DEBUGLOG).
  void LogCallback(const std::string& message, const std::string& stackTrace, platform::LogType type);
  bool showsDebugLog() const { return logHook_ != 0; }

 protected:
  void OnCreate() override;
  void OnRelease() override;
  void Start() override;
  void Update() override;

 private:
  bool IsSingleton() const;
  void Register(Command command);
  void RegisterBuiltIns();
  void ShowHelp(const Command& command);
  void ShowKeyList();
  void ChangeKey(const std::string& key);
  void ShowDebugLog(bool on);
  void BasePrint(const std::string& text, const std::string& colour);
  void ShowCandidates();

  uint64_t logHook_ = 0;
};
ZCLASS(Console, Zindle::ZindleBehaviour, FIELDS(helpEnabled, consoleKey, dontDestroyOnLoad))

}  // namespace Brakkel
