/*
 * Puts the test-mode commands into the developer console through a scene component. Install brings
 * the component into the scene from a template, and Start registers the commands, most of which
 * read their argument through ConvertText or ConvertNumber. Unit changes go out as remote calls,
 * the forced start as a room property and gold as a backend request, while the time commands shift
 * the offset kept by UtilTime. A missing word reads as "" and an unreadable number as 0, and on
 * these the unit and time commands do nothing.
 */
#include "devtools/cheats/CheatSystem.h"

#include <charconv>
#include <functional>
#include <limits>
#include <vector>

#include "devtools/console/Console.h"
#include "framework/services/AdsMediationManager.h"
#include "framework/states/EventStateManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/network/Packet.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitState.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

namespace {

// The local player's racer, without making a unit registry where there is none (the lobby).
GameUnit* CheatMineUnit() {
  if (!UnitManager::IsValid()) return nullptr;
  return UnitManager::Instance()->GetMinePlayerUnit();
}

}  // namespace

// Gives null outside test mode and when the template is missing, so callers must allow for both.
// Calling it again while a component is live returns that one, which keeps a second from
// registering the same command names.
CheatSystem* CheatSystem::Install() {
  if (!GlobalData::IsTestMode()) return nullptr;
  if (CheatSystem* live = platform::FindObjectOfType<CheatSystem>()) return live;
  const CheatSystem* original = platform::Resources::Load<CheatSystem>(TemplatePath);
  if (original == nullptr) {
    platform::Debug::LogError(std::string("CheatSystem: no template at \"") + TemplatePath + "\"");
    return nullptr;
  }
  return platform::Instantiate(original);
}

std::string CheatSystem::ConvertText(const std::string& text, int index) {
  const auto words = GetParams(text);
  // The index counts from 0: in "7 alpha" index 1 is "alpha" and index 2 gives "". The sign is
  // tested before the cast, which would turn -1 into a huge size.
  if (!words || index < 0 || static_cast<size_t>(index) >= words->size()) return "";
  return (*words)[static_cast<size_t>(index)];
}

int32_t CheatSystem::ConvertNumber(const std::string& text, int index) {
  const std::string word = ConvertText(text, index);
  int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  // The whole word must be a number that fits int32_t: "-5" gives -5, but "12x", "+5", "" and
  // "3000000000" all give 0. A result of 0 therefore does not tell a typed zero from a bad word.
  return error == std::errc() && at == end ? value : 0;
}

void CheatSystem::OnCreate() {
  CheatBase::OnCreate();
  // Covers a component that reached the scene by a way other than Install, which has its own
  // test-mode check.
  if (!GlobalData::IsTestMode()) platform::Destroy(gameObject());
}

void CheatSystem::Start() {
  CheatBase::Start();
  // Tested again so that no command is registered outside test mode, even if Start runs on an
  // object that OnCreate has given up for destruction.
  if (!GlobalData::IsTestMode()) return;
  using Arg = const std::string&;
  AddCommand("MineAttack", [this] { MineAttack(); });
  AddCommand("ChangeUnit", [this](Arg t) { ChangeUnit(t); });
  AddCommand("ChangeUnitAll", [this](Arg t) { ChangeUnitAll(t); });
  AddCommand("ForceStart", [this](Arg t) { ForceStart(t); });
  AddCommand("AddGold", [this](Arg t) { AddGold(t); });
  AddCommand("AddTime", [this](Arg t) { AddTime(t); });
  AddCommand("AddTimeDay", [this](Arg t) { AddTimeDay(t); });
  AddCommand("AddTimeHour", [this](Arg t) { AddTimeHour(t); });
  AddCommand("AddTimeMinute", [this](Arg t) { AddTimeMinute(t); });
  AddCommand("AddTimeSecond", [this](Arg t) { AddTimeSecond(t); });
  AddCommand("SubTime", [this](Arg t) { SubTime(t); });
  AddCommand("SubTimeDay", [this](Arg t) { SubTimeDay(t); });
  AddCommand("SubTimeHour", [this](Arg t) { SubTimeHour(t); });
  AddCommand("SubTimeMinute", [this](Arg t) { SubTimeMinute(t); });
  AddCommand("SubTimeSecond", [this](Arg t) { SubTimeSecond(t); });
  AddCommand("Goal", [this] { Goal(); });
  AddCommand("ShowMediationDebugger", [this] { ShowMediationDebugger(); });
  AddCommand("OpenCollectionAll", [this] { OpenCollectionAll(); });
  AddCommand("HideCollectionAll", [this] { HideCollectionAll(); });
  AddCommand("LeaveDungeon", [this] { LeaveDungeon(); });
}

// --- characters -------------------------------------------------------------------------------

std::string CheatSystem::UnitKeyOf(const std::string& command, const std::string& word) {
  using Zindle::Table::TableAccess;
  // Accepts either a number counted from 1 in the dictionary's own order or a unit key, and
  // returns the key. An empty result means the error has already been logged, so callers just
  // stop.
  const auto* rows = TableAccess::GetTableUnitDictionary();
  const size_t count = rows ? rows->size() : 0;
  int32_t index = 0;
  const char* end = word.data() + word.size();
  // Only a word that is a number to its last character counts as an index; "12a", or a number too
  // big for int32_t, is looked up as a key instead.
  if (const auto [at, error] = std::from_chars(word.data(), end, index); error == std::errc() && at == end) {
    // Without a table count is 0, so every number is turned away here and rows is not dereferenced
    // below.
    if (index < 1 || static_cast<size_t>(index) > count) {
      Brakkel::Console::LogError(command + ": no unit number " + word + " (1 to " + std::to_string(count) + ")");
      return "";
    }
    auto it = rows->begin();
    // Number 1 is the first row, so "3" moves on by 2.
    std::advance(it, index - 1);
    return it->first;
  }
  if (!rows || rows->find(word) == rows->end()) {
    Brakkel::Console::LogError(command + ": \"" + word + "\" is no unit key");
    return "";
  }
  return word;
}

void CheatSystem::ChangeUnit(const std::string& text) {
  const std::string word = ConvertText(text, 0);
  if (word.empty()) return;
  // The racer is looked for before the key, so in the lobby even a wrong key logs nothing.
  GameUnit* mine = CheatMineUnit();
  if (!mine) return;
  const std::string key = UnitKeyOf("ChangeUnit", word);
  if (!key.empty()) mine->SendRPC("R4", key);
}

void CheatSystem::ChangeUnitAll(const std::string& text) {
  const std::string word = ConvertText(text, 0);
  if (word.empty() || !UnitManager::IsValid()) return;
  const std::string key = UnitKeyOf("ChangeUnitAll", word);
  if (key.empty()) return;
  // Receivers take "R4" only from the unit's controller, so the call goes out
  // on the units this client controls (its racer, and the room's as master).
  std::vector<GameUnit*> units;
  // The units are gathered first and called afterwards, so nothing a call sets off can disturb the
  // walk through the dictionary.
  for (const auto& [viewID, entry] : UnitManager::Instance()->UnitAllDic) {
    GameUnit* unit = entry.unit.get();
    if (unit && unit->networkView() && unit->networkView()->IsMine()) units.push_back(unit);
  }
  for (GameUnit* unit : units) unit->SendRPC("R4", key);
}

// --- the match ----------------------------------------------------------------------------------

void CheatSystem::ForceStart(const std::string& text) {
  // Does nothing outside a room. Inside one it only writes the first word, or "" when there is
  // none, to the room property; acting on it is left to whoever reads that property.
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return;
  room->SetCustomProperties({{RoomProperty::Room::CheatStart, platform::room::Value(ConvertText(text, 0))}});
}

void CheatSystem::AddGold(const std::string& text) {
  const int32_t amount = ConvertNumber(text, 0);
  NetworkManager::GameProxy()->REQ_AddCurrency(
      Currency::Gold, amount,
      {this,
       [](const PacketParam::RESAddCurrency& reply) {
         // A refusal comes back as an ordinary reply with another result, so it is told apart
         // here; the second callback handles failures of the backend call itself.
         if (reply.result() == PacketResult::Success) {
           Brakkel::Console::Log("AddGold: gold is now " + std::to_string(reply.balance));
         } else {
           Brakkel::Console::LogError("AddGold refused (" + platform::EnumName(reply.result()) +
                                      "): gold is added only for the backend's test accounts");
         }
       }},
      {this, [](const platform::BackendError& error) {
         Brakkel::Console::LogError("AddGold failed: " + error.GenerateErrorReport());
       }});
}

// --- the game clock -----------------------------------------------------------------------------

void CheatSystem::MoveTimeBy(const std::string& command, TimeUnit unit, int32_t amount, int sign) {
  // Zero also stands for a word that was no number, so such input leaves the clock alone without a
  // message.
  if (amount == 0) return;
  platform::Result<platform::TimeSpan> span = unit == TimeUnit::Day      ? platform::TimeSpan::FromDays(amount)
                                              : unit == TimeUnit::Hour   ? platform::TimeSpan::FromHours(amount)
                                              : unit == TimeUnit::Minute ? platform::TimeSpan::FromMinutes(amount)
                                                                         : platform::TimeSpan::FromSeconds(amount);
  // The clock must stay a date: the engine's dates only clamp, which would
  // freeze the clock at the end of the range.
  const int64_t now = UtilTime::Now().Ticks();
  // The sign goes into delta for the range check only; the offset calls below take the span as
  // typed. A negative amount turns the direction round: AddTimeDay with -2 gives a delta of minus
  // two days.
  const int64_t delta = span ? span->Ticks() * sign : 0;
  // Comparing against MaxTicks - delta avoids the sum now + delta, which could overflow. Going
  // back, with now at 100 ticks and delta at -150, 100 >= 150 fails and the move is refused. A
  // span that could not be made is refused as well.
  const bool inRange = span && (delta >= 0 ? now <= platform::DateTime::MaxTicks - delta : now >= -delta);
  if (!inRange) {
    Brakkel::Console::LogError(command + ": " + std::to_string(amount) + " would take the clock out of its date range");
    return;
  }
  if (sign > 0) {
    UtilTime::AddOffset(*span);
  } else {
    UtilTime::SubOffset(*span);
  }
}

void CheatSystem::MoveTime(const std::string& command, const std::string& text, int sign) {
  const auto words = GetParams(text);
  if (!words) return;
  const int count = static_cast<int>(words->size());
  // From the end: seconds, minutes, hours, days; anything before those is ignored.
  const TimeUnit units[] = {TimeUnit::Second, TimeUnit::Minute, TimeUnit::Hour, TimeUnit::Day};
  // "1 30" moves 30 seconds and then 1 minute; "2 0 0 0" moves 2 days. An empty word from a double
  // space still takes a place, so "1  30" is 30 seconds and 1 hour. Each part is checked and
  // applied on its own, so one that is refused does not undo or stop the others.
  for (int back = 0; back < 4 && back < count; ++back)
    MoveTimeBy(command, units[back], ConvertNumber(text, count - 1 - back), sign);
}

void CheatSystem::AddTime(const std::string& text) { MoveTime("AddTime", text, 1); }
void CheatSystem::AddTimeDay(const std::string& text) {
  MoveTimeBy("AddTimeDay", TimeUnit::Day, ConvertNumber(text, 0), 1);
}
void CheatSystem::AddTimeHour(const std::string& text) {
  MoveTimeBy("AddTimeHour", TimeUnit::Hour, ConvertNumber(text, 0), 1);
}
void CheatSystem::AddTimeMinute(const std::string& text) {
  MoveTimeBy("AddTimeMinute", TimeUnit::Minute, ConvertNumber(text, 0), 1);
}
void CheatSystem::AddTimeSecond(const std::string& text) {
  MoveTimeBy("AddTimeSecond", TimeUnit::Second, ConvertNumber(text, 0), 1);
}
void CheatSystem::SubTime(const std::string& text) { MoveTime("SubTime", text, -1); }
void CheatSystem::SubTimeDay(const std::string& text) {
  MoveTimeBy("SubTimeDay", TimeUnit::Day, ConvertNumber(text, 0), -1);
}
void CheatSystem::SubTimeHour(const std::string& text) {
  MoveTimeBy("SubTimeHour", TimeUnit::Hour, ConvertNumber(text, 0), -1);
}
void CheatSystem::SubTimeMinute(const std::string& text) {
  MoveTimeBy("SubTimeMinute", TimeUnit::Minute, ConvertNumber(text, 0), -1);
}
void CheatSystem::SubTimeSecond(const std::string& text) {
  MoveTimeBy("SubTimeSecond", TimeUnit::Second, ConvertNumber(text, 0), -1);
}

// --- the race -----------------------------------------------------------------------------------

void CheatSystem::Goal() {
  // Switches the local racer straight to the goal state; without a racer, as in the lobby, nothing
  // happens.
  if (GameUnit* mine = CheatMineUnit()) mine->SetStateImmediately<GameUnitStateGoal>();
}

void CheatSystem::ShowMediationDebugger() { Zindle::AdsMediationManager::Instance()->ShowMediationDebugger(); }

// Only sends the event; leaving is up to the states that handle it.
void CheatSystem::LeaveDungeon() { Zindle::EventStateManager::Send("OnDungeonLeave"); }
