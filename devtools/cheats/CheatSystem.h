#pragma once
// CheatSystem: the testers' cheat commands in the developer console: change
// characters, force a match to start, add gold, move the game clock, finish
// the race, open the ads mediation debugger and leave the race. Test builds
// only (the build flag IsTestMode): outside them the component destroys
// itself and registers nothing. Its commands check what they are given
// before anything reaches the room or the backend; a refusal prints an error
// in the console.
#include <cstdint>
#include <string>

#include "devtools/cheats/CheatBase.h"
#include "platform/core/Class.h"
#include "platform/core/TimeSpan.h"

// A cheat's record of a monster key; nothing makes or reads one yet.
struct CheatData {
  std::string MonsterKey;
};
ZCLASS(CheatData, FIELDS(MonsterKey))

class CheatSystem : public CheatBase {
 public:
  static constexpr const char* TemplatePath = "Prefab/DevTools/CheatSystem";

  // In a test build, the world's cheats, made from their template when there
  // are none yet (the console should be up first: the commands go into it);
  // null and nothing made otherwise.
  static CheatSystem* Install();

  // The word at `index` of the text's words; "" when there is none.
  static std::string ConvertText(const std::string& text, int index);
  // That word as a 32-bit integer; 0 when there is no such word or it is not one.
  static int32_t ConvertNumber(const std::string& text, int index);

  // The commands, as the console runs them.
  void MineAttack() {}
  void ChangeUnit(const std::string& text);
  void ChangeUnitAll(const std::string& text);
  void ForceStart(const std::string& text);
  void AddGold(const std::string& text);
  void AddTime(const std::string& text);
  void AddTimeDay(const std::string& text);
  void AddTimeHour(const std::string& text);
  void AddTimeMinute(const std::string& text);
  void AddTimeSecond(const std::string& text);
  void SubTime(const std::string& text);
  void SubTimeDay(const std::string& text);
  void SubTimeHour(const std::string& text);
  void SubTimeMinute(const std::string& text);
  void SubTimeSecond(const std::string& text);
  void Goal();
  void ShowMediationDebugger();
  void OpenCollectionAll() {}
  void HideCollectionAll() {}
  void LeaveDungeon();

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  enum class TimeUnit { Day, Hour, Minute, Second };
  // The unit-table key the word names (a key, or a 1-based index in the
  // table's order); empty, with a console error, when it names none.
  static std::string UnitKeyOf(const std::string& command, const std::string& word);
  // The last four words as days, hours, minutes and seconds, each moved in `sign`'s direction.
  void MoveTime(const std::string& command, const std::string& text, int sign);
  // Moves the debug offset by `amount` units unless the clock would leave the date range.
  void MoveTimeBy(const std::string& command, TimeUnit unit, int32_t amount, int sign);
};
ZCLASS(CheatSystem, CheatBase)
