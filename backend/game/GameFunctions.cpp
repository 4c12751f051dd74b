/*
 * Implements the game's server-side functions: new players, renames, race results, attendance,
 * level-up gold, the shop and unit upgrades. RegisterGameFunctions loads the settings, builds one
 * GameServerState that all handlers share, and registers each handler through Add or AddPlain. A
 * typical handler checks its request, loads "Main" and the ledger, changes balances through the
 * context and saves last. The currency balances are the truth; gold and trophy inside "Main" are
 * copies that SaveMain refreshes. The ledger remembers what was already paid or claimed. The
 * shared random generator has no lock of its own, so calls must run one at a time.
 */
#include "backend/game/GameFunctions.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "backend/FunctionContext.h"
#include "backend/GameBackend.h"
#include "backend/game/GameRecords.h"
#include "backend/game/GameTitleTables.h"
#include "framework/utilities/Util.h"
#include "platform/backend/CountryCode.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"
#include "tables/DesignTables.h"
#include "tables/TableItemKeys.h"

namespace GameServer {

using platform::FunctionContext;
using platform::FunctionOutcome;
using platform::JsonValue;
using Keys = Zindle::Table::TableItemKeys;

namespace {

constexpr int32_t kMaxUserLevel = 100;    // the client's UserMain::MaxLevel
constexpr int32_t kMaxUnitLevel = 10;     // the client's UserUnitData::MaxLevel
constexpr int32_t kAttendanceDays = 7;    // the client's UserAttendance::MAX_DAY
constexpr std::size_t kMaxGreeting = 64;  // characters of a Helloworld input
// Nickname limits in code points, not bytes; both ends are allowed.
constexpr int32_t kNickMin = 2;
constexpr int32_t kNickMax = 12;
constexpr std::string_view kNickSpecials = "!@#$%^*+=";
constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;
constexpr const char* kLedgerName = "Game";
// The claim kinds keep ad tokens and store transactions apart, so equal keys of the two never
// collide.
constexpr const char* kClaimAd = "ad-reward";
constexpr const char* kClaimStore = "store-transaction";

// ---- the server's ledger of a player (never handed to a client) --------------

struct SettledRace {
  int64_t atMs = 0;  // 0: none settled yet
  std::string matchType;
  // Stays 0 for a team loss, which records no rank.
  int32_t rank = 0;
  bool isWin = false;
  // The gold this race granted; a rewarded ad pays the same amount once more.
  int32_t gold = 0;
  bool adsClaimed = false;
};
ZCLASS(SettledRace, FIELDS(atMs, matchType, rank, isWin, gold, adsClaimed))

struct GameLedger {
  int32_t paidLevel = 0;                  // the level-up gold is paid up to this level
  bool renamePending = false;             // a charged rename awaits its completion call
  int32_t renames = 0;                    // renames done through CheckNickname
  // The minimum lies before any real day, so a player's first claim is never refused as a second
  // one on the same day.
  int64_t lastAttendanceDay = INT64_MIN;  // local day number of the last claim
  SettledRace lastRace;
};
ZCLASS(GameLedger, FIELDS(paidLevel, renamePending, renames, lastAttendanceDay, lastRace))

// ---- what every function shares -----------------------------------------------

struct GameServerState {
  explicit GameServerState(const std::filesystem::path& content) : titleTables(content) {}

  GameTitleTables titleTables;
  GameFunctionSettings settings;
  std::mt19937 rng{std::random_device{}()};

  const Zindle::Table::DesignTables& tables() const { return titleTables.tables(); }
  // The cast drops any fraction, so a table value of 2.9 counts as 2. Code that needs the fraction
  // calls GetDefineValue directly, as LevelExp does.
  int32_t Define(const char* key) const { return static_cast<int32_t>(tables().GetDefineValue(key)); }
};

// The default argument lets a refusal be written as Reply<R>(code): an otherwise default reply
// whose ret carries the code.
template <class R>
JsonValue Reply(PacketResult code, R reply = {}) {
  reply.ret = static_cast<int32_t>(code);
  return platform::ToJsonValue(reply);
}

template <class R>
JsonValue Ok(const R& reply) {
  return Reply(PacketResult::Success, reply);
}

// Folds three cases into nullopt: nothing stored, not a JSON object, and an object that does not
// read as T. A caller that must tell missing from unreadable asks GetObject as well, as
// InitUserData does.
template <class T>
std::optional<T> LoadObject(FunctionContext& c, const std::string& name) {
  std::optional<JsonValue> stored = c.GetObject(name);
  if (!stored || !stored->is_object()) return std::nullopt;
  T value{};
  if (!platform::FromJsonValue(*stored, value)) return std::nullopt;
  return value;
}

// Always returns a ledger. For a player without one, the starting level counts as already paid, so
// RewardLevelUp owes nothing for it.
GameLedger LoadLedger(FunctionContext& c, const GameServerState& s) {
  GameLedger ledger;
  ledger.paidLevel = std::max(1, s.Define(Keys::DV_USER_LEVEL));
  if (std::optional<JsonValue> stored = c.GetLedger(kLedgerName); stored && stored->is_object()) {
    // Read into a separate object, so a read that fails midway cannot leave the defaults half
    // overwritten.
    GameLedger read;
    if (platform::FromJsonValue(*stored, read)) ledger = read;
  }
  return ledger;
}

void SaveLedger(FunctionContext& c, const GameLedger& ledger) {
  c.SetLedger(kLedgerName, platform::ToJsonValue(ledger));
}

// A balance that cannot be read counts as 0, so any price above zero is then refused.
int32_t Balance(FunctionContext& c, const char* code) {
  platform::Result<int32_t> balance = c.GetCurrency(code);
  return balance ? *balance : 0;
}

// The main record with the true balances in it.
MainRecord WithBalances(FunctionContext& c, MainRecord main) {
  main.gold = Balance(c, kCurrencyGold);
  main.trophy = Balance(c, kCurrencyTrophy);
  return main;
}

// Turns a wanted balance into the one add or subtract call that reaches it. The target is 64 bits
// wide so that callers can sum without overflow, and it is clamped to 0 up to the int32 maximum.
// With a balance of 30 and a target of -20, the target becomes 0 and 30 is subtracted.
void SetBalance(FunctionContext& c, const char* code, int64_t target) {
  const int64_t clamped = std::clamp<int64_t>(target, 0, std::numeric_limits<int32_t>::max());
  const int32_t current = Balance(c, code);
  if (clamped > current) {
    (void)c.AddCurrency(code, static_cast<int32_t>(clamped - current));
  } else if (clamped < current) {
    (void)c.SubtractCurrency(code, static_cast<int32_t>(current - clamped));
  }
}

// Call it after the last balance change: the stored gold and trophy are read from the balances
// here, whatever `main` holds. The caller's own record is not updated.
void SaveMain(FunctionContext& c, const MainRecord& main) {
  c.SetObject("Main", platform::ToJsonValue(WithBalances(c, main)));
}

bool KnownCountry(const std::string& code) {
  return code.size() == 2 && platform::EnumParse<platform::CountryCode>(code).has_value();
}

// Counts the characters of UTF-8 text by stepping from lead byte to lead byte; nullopt means a
// broken sequence. The bytes 61 C3 A9 are a one-byte and a two-byte character, so the count is 2.
std::optional<int32_t> CountCodePoints(std::string_view text) {
  int32_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte in this place matches no case and gives 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A length of 0 would never advance the loop, and the bound keeps the inner loop from reading
    // past a sequence cut off at the end.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    i += length;
    ++count;
  }
  return count;
}

// Works on raw bytes, because NickRefusal calls it before the text is known to be valid UTF-8.
bool HasBlank(std::string_view text) {
  for (char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f') return true;
  }
  // No-break space and the ideographic space.
  return text.find("\xC2\xA0") != std::string_view::npos || text.find("\xE3\x80\x80") != std::string_view::npos;
}

// One outcome of a reward row, drawn by its probabilities (fractions of 1).
std::optional<Reward> DrawReward(GameServerState& s, const std::string& rewardKey, float amount) {
  const Zindle::Table::TableRewardData* row = s.tables().GetTableRewardData(rewardKey);
  if (row == nullptr || row->rewardTypeList().empty()) return std::nullopt;
  const auto& types = row->rewardTypeList();
  const auto& weights = row->rewardProbabilityList();
  const auto& items = row->rewardItemKeyList();
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  const float pick = draw(s.rng);
  // Picks the first outcome whose running sum reaches the pick: weights 0.2, 0.3, 0.5 and a pick
  // of 0.4 give sums 0.2 and 0.5, so index 1. If the sums never reach the pick, for instance
  // through rounding, index 0 stands.
  std::size_t index = 0;
  float sum = 0;
  for (std::size_t i = 0; i < types.size() && i < weights.size(); ++i) {
    sum += weights[i];
    if (pick <= sum) {
      index = i;
      break;
    }
  }
  Reward reward;
  reward.type = static_cast<int32_t>(types[index]);
  // An item list shorter than the type list is allowed; the reward then has an empty item key.
  reward.itemKey = index < items.size() ? items[index] : std::string();
  reward.amount = amount;
  return reward;
}

// Gold and trophy rewards reach the balances (whole amounts); others are shown only.
void Grant(FunctionContext& c, const Reward& reward) {
  // The fraction is dropped first: 2.5 grants 2, and 0.9 grants nothing.
  const int64_t amount = static_cast<int64_t>(reward.amount);
  if (amount <= 0) return;
  if (reward.type == static_cast<int32_t>(Zindle::Table::RewardType::Gold)) {
    SetBalance(c, kCurrencyGold, int64_t{Balance(c, kCurrencyGold)} + amount);
  } else if (reward.type == static_cast<int32_t>(Zindle::Table::RewardType::Trophy)) {
    SetBalance(c, kCurrencyTrophy, int64_t{Balance(c, kCurrencyTrophy)} + amount);
  }
}

// Experience needed at `level`, as the client's UserMain::GetLevelUserExp.
float LevelExp(const GameServerState& s, int32_t level) {
  return Zindle::Util::CalcValueToIncrease(level, s.tables().GetDefineValue(Keys::DV_NEED_EXP),
                                           s.tables().GetDefineValue(Keys::DV_NEED_EXP_INCREACE));
}

// The client's UserMain::AddExp.
void AddExp(const GameServerState& s, MainRecord& main, int32_t amount) {
  // Summed in 64 bits, so a large stored exp plus the gain cannot overflow.
  int64_t total = int64_t{main.exp} + amount;
  // Each level uses up its need and the rest carries over. With needs of 100 and 120, exp 50 plus
  // 200 gives 250: two levels up with 30 left. At the top level the loop stops and exp just keeps
  // growing up to the int32 maximum.
  while (main.level < kMaxUserLevel && LevelExp(s, main.level) <= static_cast<float>(total)) {
    const int64_t need = static_cast<int64_t>(LevelExp(s, main.level));
    if (need <= 0) break;  // a table without a need would level forever
    total -= need;
    ++main.level;
  }
  main.exp = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

// The gold for leaving `level`: RewardLevelUp asks for each level from the paid one up to, but not
// including, the one reached.
int32_t LevelUpGold(const GameServerState& s, int32_t level) {
  return Zindle::Util::CalcValueToIncreaseToRate(level, s.tables().GetDefineValue(Keys::DV_LEVELUP_GOLD),
                                                 s.tables().GetDefineValue(Keys::DV_LEVELUP_GOLD_INCREACE),
                                                 s.tables().GetDefineValue(Keys::DV_LEVELUP_GOLD_INCRACE_RATE));
}

// The local day number of `ms` for a player whose day turns at its stored offset.
int64_t LocalDay(const MainRecord& main, int64_t ms) {
  const int64_t local = ms + main.localTimeOffset.Ticks / platform::TimeSpan::TicksPerMillisecond;
  // Rounds down rather than toward zero. A local time of -1 ms gives day -1; plain division would
  // give 0 and merge the days on both sides of the epoch.
  return local >= 0 ? local / kMsPerDay : (local - kMsPerDay + 1) / kMsPerDay;
}

// "World" and the recorded country's board: trophies x 1000 + level; the
// country ranking adds the trophies won or lost to the country's score.
void UpdateRankings(FunctionContext& c, const MainRecord& main, int32_t trophyDelta) {
  // 12 trophies at level 5 score 12005. Levels stay at or below 100, so trophies decide and the
  // level only orders players with equal trophies.
  const int64_t score =
      std::min<int64_t>(int64_t{main.trophy} * 1000 + main.level, std::numeric_limits<int32_t>::max());
  c.UpdateStatistic("World", static_cast<int32_t>(score));
  // The country comes from the call's context, not from the country sent with a race. Without one,
  // only the "World" board is updated.
  const std::string country = c.countryCode();
  if (country.empty()) return;
  c.UpdateStatistic("Country_" + country, static_cast<int32_t>(score));
  if (trophyDelta == 0) return;
  JsonValue ranking = JsonValue::object();
  // Missing or unreadable text starts the ranking from an empty object.
  if (std::optional<std::string> text = c.GetTitleData("RankCountry")) {
    platform::Result<JsonValue> parsed = platform::ParseJson(*text);
    if (parsed && parsed->is_object()) ranking = std::move(*parsed);
  }
  // Indexing adds a null entry for a country seen for the first time, which the next line turns
  // into an object. Other fields of an existing entry are kept.
  JsonValue& entry = ranking[country];
  if (!entry.is_object()) entry = JsonValue::object();
  const int64_t before =
      entry.contains("score") && entry["score"].is_number_integer() ? entry["score"].get<int64_t>() : 0;
  // The country's score stops at zero: a score of 3 with a change of -5 becomes 0.
  entry["score"] = std::max<int64_t>(0, before + trophyDelta);
  c.SetTitleData("RankCountry", platform::PrintJson(ranking));
}

// ---- registration ---------------------------------------------------------------

using StatePtr = std::shared_ptr<GameServerState>;

// A typed function whose unreadable parameter is a FailArgument reply.
template <class Request, class Fail, class Fn>
void Add(platform::GameBackend& backend, const char* name, StatePtr state, Fn fn) {
  // The lambda holds its own shared pointer, so the state lives as long as any registered function
  // does.
  backend.Register(name, [state, fn](FunctionContext& c, const JsonValue& parameter) -> FunctionOutcome {
    Request request{};
    // A call without a parameter is read as an empty object, so the handler's own checks decide
    // about it. The conditional makes a temporary, which the const reference keeps alive.
    const JsonValue& in = parameter.is_null() ? JsonValue::object() : parameter;
    if (!in.is_object() || !platform::FromJsonValue(in, request)) {
      return FunctionOutcome::Return(Reply<Fail>(PacketResult::FailArgument));
    }
    return FunctionOutcome::Return(fn(*state, c, request));
  });
}

// A function without a parameter.
template <class Fn>
void AddPlain(platform::GameBackend& backend, const char* name, StatePtr state, Fn fn) {
  backend.Register(name, [state, fn](FunctionContext& c, const JsonValue&) -> FunctionOutcome {
    return FunctionOutcome::Return(fn(*state, c));
  });
}

// ---- the functions ----------------------------------------------------------------

JsonValue ServerState(GameServerState&, FunctionContext& c) {
  RESServerState reply;
  // With no "ServerState" stored, the default state is sent as a success; only text that is there
  // but unreadable is a failure.
  if (std::optional<std::string> text = c.GetTitleData("ServerState")) {
    platform::Result<JsonValue> parsed = platform::ParseJson(*text);
    if (!parsed || !parsed->is_object() || !platform::FromJsonValue(*parsed, reply.state)) {
      return Reply<RESServerState>(PacketResult::Failure);
    }
  }
  const int64_t now = c.nowMs();
  // The closing time is included and the reopening time is not: with 1000 and 2000, the server is
  // closed at 1000 and open again at 2000. Equal or reversed times mean no window. A stored close
  // flag is never cleared here.
  if (reply.state.scTime < reply.state.ecTime && reply.state.scTime <= now && now < reply.state.ecTime) {
    reply.state.close = true;
  }
  return Ok(reply);
}

// Gives every unit of the table at level 1; with no unit table the list is empty.
UnitRecord FreshUnits(const GameServerState& s) {
  UnitRecord units;
  if (const auto* rows = s.tables().TableUnitDictionary()) {
    for (const auto& [key, row] : *rows) units.units.push_back(UnitEntry{key, 1});
  }
  return units;
}

// A new cycle past the seventh day; an empty list filled in table order.
void RefreshAttendance(const GameServerState& s, AttendanceRecord& record) {
  // Valid steps are 0 to 6. Step 7, reached the day after the last claim, goes back to 0, and
  // dropping the list also drops its claimed flags.
  if (record.curIndex > kAttendanceDays - 1) {
    record.curIndex = 0;
    record.datas.clear();
  }
  if (!record.datas.empty()) return;
  if (const auto* rows = s.tables().TableAttendanceDictionary()) {
    for (const auto& [key, row] : *rows) record.datas.push_back(AttendanceEntry{key, false});
  }
}

// Creates a player's records on the first call and only reads them on later ones, so it can be
// called at every start. Success from an existing "Main" returns before anything is written.
JsonValue InitUserData(GameServerState& s, FunctionContext& c) {
  RESInitUserData reply;
  reply.nick = c.displayName();
  if (std::optional<MainRecord> existing = LoadObject<MainRecord>(c, "Main")) {
    reply.mainData = WithBalances(c, *existing);
    return Ok(reply);
  }
  if (c.GetObject("Main")) return Reply<RESInitUserData>(PacketResult::Failure);  // unreadable: never replaced
  MainRecord main;
  main.level = std::clamp(s.Define(Keys::DV_USER_LEVEL), 1, kMaxUserLevel);
  // Attendance days turn at this offset, and none of these functions changes it later. An offset
  // of 540 minutes starts the player's day at 15:00 UTC; without one it is UTC midnight.
  main.localTimeOffset.Ticks = int64_t{c.utcOffsetMinutes().value_or(0)} * platform::TimeSpan::TicksPerMinute;
  main.startTime = c.nowMs();
  SaveMain(c, main);
  // "Unit" and "Attendance" are checked on their own, so a player who has them but no "Main" keeps
  // them.
  if (!c.GetObject("Unit")) c.SetObject("Unit", platform::ToJsonValue(FreshUnits(s)));
  if (!c.GetObject("Attendance")) {
    AttendanceRecord attendance;
    RefreshAttendance(s, attendance);
    c.SetObject("Attendance", platform::ToJsonValue(attendance));
  }
  // Loaded rather than built fresh, so claims and renames already recorded survive. Only the paid
  // level is set, to the starting level, so no gold is owed for it.
  GameLedger ledger = LoadLedger(c, s);
  ledger.paidLevel = main.level;
  SaveLedger(c, ledger);
  // On the boards from the start: a player without a value has no place, so
  // its leaderboard would show nothing until its first race.
  UpdateRankings(c, main, 0);
  reply.mainData = WithBalances(c, main);
  return Ok(reply);
}

JsonValue GetUserMainData(GameServerState&, FunctionContext& c, const REQGetUserMainData& r) {
  if (r.playfabId.empty() || !c.PlayerExists(r.playfabId)) return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  std::optional<JsonValue> stored = c.GetObjectOf(r.playfabId, "Main");
  MainRecord main;
  if (!stored || !stored->is_object() || !platform::FromJsonValue(*stored, main)) {
    return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  }
  // The balances are read directly, since the copies in the stored record are only as fresh as its
  // last save. A currency the player does not have counts as 0.
  const std::map<std::string, int32_t> balances = c.GetCurrenciesOf(r.playfabId);
  RESMainGoldTrophy reply;
  reply.gold = balances.contains(kCurrencyGold) ? balances.at(kCurrencyGold) : 0;
  reply.trophy = balances.contains(kCurrencyTrophy) ? balances.at(kCurrencyTrophy) : 0;
  main.gold = reply.gold;
  main.trophy = reply.trophy;
  reply.main = main;
  return Ok(reply);
}

// Gives the reason to refuse a nickname, or nullopt when it is acceptable. The order decides which
// code is reported: "a b!" has a blank and a special character and is refused for the blank.
std::optional<PacketResult> NickRefusal(FunctionContext& c, const std::string& nick) {
  if (nick.empty()) return PacketResult::FailNickEmpty;
  if (HasBlank(nick)) return PacketResult::FailNickSpace;
  if (nick.find_first_of(kNickSpecials) != std::string::npos) return PacketResult::FailNickSpecialCharacter;
  std::optional<int32_t> length = CountCodePoints(nick);
  if (!length) return PacketResult::FailNickSpecialCharacter;  // not text at all
  if (*length < kNickMin || *length > kNickMax) return PacketResult::FailNickLength;
  if (c.IsProfane(nick) || c.DisplayNameTaken(nick)) return PacketResult::FailNickUnsable;
  return std::nullopt;
}

// Does the rename itself, not just a check: it takes the price, sets the display name and notes a
// pending completion. ChangeNickNameComplete only confirms it afterwards. All refusals come before
// the first change.
JsonValue CheckNickname(GameServerState& s, FunctionContext& c, const REQCheckNickname& r) {
  if (std::optional<PacketResult> refused = NickRefusal(c, r.nick)) return Reply<RESCheckNickname>(*refused);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  if (!main) return Reply<RESCheckNickname>(PacketResult::Failure);
  GameLedger ledger = LoadLedger(c, s);
  // The first change is free; a pending one counts, so two checks before a
  // completion are never both free.
  const bool firstChange = !main->cNick && ledger.renames == 0;
  // The floor of 0 keeps a negative table price from reaching the balance check or the
  // subtraction.
  const int32_t price = firstChange ? 0 : std::max(0, s.Define(Keys::DV_NICK_CHANGE_GOLD_PRICE));
  if (Balance(c, kCurrencyGold) < price) return Reply<RESCheckNickname>(PacketResult::FailLackOfGold);
  if (price > 0) {
    (void)c.SubtractCurrency(kCurrencyGold, price);
    // The record has not changed; it is saved so that its gold copy shows the price just paid.
    SaveMain(c, *main);
  }
  c.SetDisplayName(r.nick);
  ledger.renamePending = true;
  // Raised here and not at completion, which is what makes a second check before the completion
  // cost gold.
  ++ledger.renames;
  SaveLedger(c, ledger);
  RESCheckNickname reply;
  reply.nick = r.nick;
  return Ok(reply);
}

// Needs a pending rename from CheckNickname and uses it up, so a second completion without a new
// check fails. No gold moves here.
JsonValue ChangeNickNameComplete(GameServerState& s, FunctionContext& c) {
  GameLedger ledger = LoadLedger(c, s);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  if (!ledger.renamePending || !main) return Reply<RESGold>(PacketResult::Failure);
  main->cNick = true;
  SaveMain(c, *main);
  ledger.renamePending = false;
  SaveLedger(c, ledger);
  RESGold reply;
  reply.gold = Balance(c, kCurrencyGold);
  return Ok(reply);
}

JsonValue Helloworld(GameServerState&, FunctionContext&, const REQHellowWorld& r) {
  // The limit counts characters, so text in multi-byte scripts gets the same length as plain
  // ASCII. Broken UTF-8 is refused too.
  std::optional<int32_t> length = CountCodePoints(r.inputValue);
  if (!length || static_cast<std::size_t>(*length) > kMaxGreeting)
    return Reply<RESHellowWorld>(PacketResult::FailArgument);
  RESHellowWorld reply;
  reply.messageValue = "Hello " + r.inputValue;
  return Ok(reply);
}

// Changes nothing; the reply is just the current gold.
JsonValue DungeonEnter(GameServerState&, FunctionContext& c, const REQDungeonEnter&) {
  RESGold reply;
  reply.gold = Balance(c, kCurrencyGold);
  return Ok(reply);
}

// What one settled race grants.
struct RaceOutcome {
  std::string matchType;
  int32_t rank = 0;
  bool isWin = false;
  int32_t gold = 0;
  // May be negative, for trophies lost. Gold and exp below zero are raised to 0 by SettleRace.
  int32_t trophy = 0;
  int32_t exp = 0;
};

// Ranks start at 1, so rank 1 reads item 0. A rank outside the list gives 0, and testing rank >= 1
// first keeps a negative rank from turning into a huge index.
int32_t ListItem(const std::vector<int32_t>& list, int32_t rank) {
  return rank >= 1 && static_cast<std::size_t>(rank) <= list.size() ? list[static_cast<std::size_t>(rank - 1)] : 0;
}

float DefineListItem(const GameServerState& s, const char* key, int32_t rank) {
  const std::vector<float>* list = s.tables().GetDefineValueList(key);
  return list && rank >= 1 && static_cast<std::size_t>(rank) <= list->size()
             ? (*list)[static_cast<std::size_t>(rank - 1)]
             : 0.0f;
}

// The top rank comes from the design table, so this limit follows the table and not the length of
// the reward lists.
bool RankInRange(const GameServerState& s, int32_t rank) {
  return rank >= 1 && rank <= s.Define(Keys::DV_MATCH_MAX_PLAYER_COUNT);
}

// The common end of all three race results: pays gold and trophies, adds experience, records the
// race for a later ad reward and updates the boards. Every refusal comes before the first balance
// change, so a refused race leaves the player as it was.
JsonValue SettleRace(GameServerState& s, FunctionContext& c, const std::string& country, const RaceOutcome& outcome) {
  if (!KnownCountry(country)) return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  if (!main) return Reply<RESMainGoldTrophy>(PacketResult::Failure);
  GameLedger ledger = LoadLedger(c, s);
  const int64_t now = c.nowMs();
  // Measures from the last settled race. With a setting of 30 seconds, a race settled at 100000 ms
  // blocks the next one until 130000 ms. A time of 0 means no race yet, so the first one passes.
  if (ledger.lastRace.atMs > 0 && now - ledger.lastRace.atMs < int64_t{s.settings.shortestRaceSeconds} * 1000) {
    return Reply<RESMainGoldTrophy>(PacketResult::Failure);  // no race is that short
  }
  // Kept because the real change can be smaller than the outcome: with 3 trophies and an outcome
  // of -10 the balance stops at 0, and the rankings get -3.
  const int32_t trophyBefore = Balance(c, kCurrencyTrophy);
  SetBalance(c, kCurrencyGold, int64_t{Balance(c, kCurrencyGold)} + std::max(0, outcome.gold));
  SetBalance(c, kCurrencyTrophy, int64_t{trophyBefore} + outcome.trophy);
  *main = WithBalances(c, *main);
  // Follows the balance refresh, and the save comes after both, so the stored record and the reply
  // agree on gold, trophies and level.
  AddExp(s, *main, std::max(0, outcome.exp));
  SaveMain(c, *main);
  // Replaces the previous race, so an ad reward not taken for that one is gone, and the new race
  // starts unclaimed.
  ledger.lastRace = SettledRace{now, outcome.matchType, outcome.rank, outcome.isWin, std::max(0, outcome.gold), false};
  SaveLedger(c, ledger);
  UpdateRankings(c, *main, main->trophy - trophyBefore);
  RESMainGoldTrophy reply;
  reply.main = *main;
  reply.gold = main->gold;
  reply.trophy = main->trophy;
  return Ok(reply);
}

JsonValue DungeonPersonalResult(GameServerState& s, FunctionContext& c, const REQDungeonPersonalResult& r) {
  if (!RankInRange(s, r.rank)) return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  RaceOutcome outcome;
  outcome.matchType = "Personal";
  outcome.rank = r.rank;
  // The first three ranks count as a win. The client must send the same flag when it asks for the
  // ad reward.
  outcome.isWin = r.rank < 4;
  // Rank 1 takes the first item of each list; a list shorter than the rank pays 0.
  outcome.gold = static_cast<int32_t>(DefineListItem(s, Keys::DVL_GAME_PERSONAL_GOLD_LIST, r.rank));
  outcome.trophy = static_cast<int32_t>(DefineListItem(s, Keys::DVL_GAME_PERSONAL_TROPHY_LIST, r.rank));
  outcome.exp = ListItem(s.settings.raceExp.personal, r.rank);
  return SettleRace(s, c, r.country, outcome);
}

JsonValue DungeonTeamResultWin(GameServerState& s, FunctionContext& c, const REQDungeonTeamResultWin& r) {
  if (!RankInRange(s, r.rank)) return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  RaceOutcome outcome;
  outcome.matchType = "Team";
  // The rank does not change the team payout; it is recorded so that the ad reward request can be
  // matched against it.
  outcome.rank = r.rank;
  outcome.isWin = true;
  outcome.gold = s.Define(Keys::DV_GAME_TEAM_WIN_GOLD);
  outcome.trophy = s.Define(Keys::DV_GAME_TEAM_WIN_TROPHY);
  outcome.exp = s.settings.raceExp.teamWin;
  return SettleRace(s, c, r.country, outcome);
}

// The rank stays at 0, which DungeonResultMultiAds accepts with any rank in the request.
JsonValue DungeonTeamResultLose(GameServerState& s, FunctionContext& c, const REQDungeonTeamResultLose& r) {
  RaceOutcome outcome;
  outcome.matchType = "Team";
  outcome.isWin = false;
  outcome.gold = s.Define(Keys::DV_GAME_TEAM_LOSE_GOLD);
  outcome.trophy = s.Define(Keys::DV_GAME_TEAM_LOSE_TROPHY);
  outcome.exp = s.settings.raceExp.teamLose;
  return SettleRace(s, c, r.country, outcome);
}

// The claim key of a verified token: the store's transaction when it names
// one (a pending purchase is offered again under a new token), else the token's id.
std::string ClaimKey(const platform::IdentityClaims& claims) {
  // Transaction "T1" of store "shop" gives "shop:T1", and without a store name ":T1". The same
  // purchase under a new token therefore gives the same key and cannot be claimed twice.
  if (claims.extra.is_object() && claims.extra.contains("transaction") && claims.extra["transaction"].is_string()) {
    std::string store = claims.extra.contains("store") && claims.extra["store"].is_string()
                            ? claims.extra["store"].get<std::string>()
                            : std::string();
    return store + ":" + claims.extra["transaction"].get<std::string>();
  }
  return claims.tokenId;
}

// The ad network's reward token, verified and not used before.
std::optional<platform::IdentityClaims> VerifiedAdToken(FunctionContext& c, const std::string& token) {
  // Only the signature check happens here; single use is decided by the Claim call that both
  // callers make next. A token without an id is refused, because ClaimKey could end up with an
  // empty key shared by all such tokens.
  if (token.empty()) return std::nullopt;
  platform::Result<platform::IdentityClaims> claims = c.VerifyToken(token, platform::IdentityIssuer::Ads);
  if (!claims || claims->tokenId.empty()) return std::nullopt;
  return *claims;
}

// Pays the gold of the last settled race a second time for a watched ad. The amount comes from the
// ledger, and the request only has to describe the same race.
JsonValue DungeonResultMultiAds(GameServerState& s, FunctionContext& c, const REQDungeonResultMultiAds& r) {
  if (!KnownCountry(r.country) || (r.matchType != "Personal" && r.matchType != "Team")) {
    return Reply<RESMainGoldTrophy>(PacketResult::FailArgument);
  }
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  if (!main) return Reply<RESMainGoldTrophy>(PacketResult::Failure);
  GameLedger ledger = LoadLedger(c, s);
  // A reference into the ledger, not a copy: setting adsClaimed further down changes the same
  // race.
  const SettledRace& race = ledger.lastRace;
  const int64_t now = c.nowMs();
  // The end of the window is included: with 300 seconds, 300000 ms after the race still passes and
  // 300001 does not.
  const bool inWindow =
      race.atMs > 0 && now >= race.atMs && now - race.atMs <= int64_t{s.settings.adWindowSeconds} * 1000;
  // A team loss carries no rank of its own: the match type and the loss match it.
  const bool matches =
      race.matchType == r.matchType && race.isWin == r.isWin && (race.rank == 0 || race.rank == r.rank);
  if (!inWindow || race.adsClaimed || !matches) return Reply<RESMainGoldTrophy>(PacketResult::Failure);
  std::optional<platform::IdentityClaims> token = VerifiedAdToken(c, r.receipt);
  if (!token) return Reply<RESMainGoldTrophy>(PacketResult::FailPurchased);
  // Comes after every other check, since a claim cannot be taken back: a request refused earlier
  // leaves its token usable.
  if (!c.Claim(kClaimAd, ClaimKey(*token))) return Reply<RESMainGoldTrophy>(PacketResult::FailPurchased);
  SetBalance(c, kCurrencyGold, int64_t{Balance(c, kCurrencyGold)} + race.gold);
  ledger.lastRace.adsClaimed = true;
  SaveLedger(c, ledger);
  *main = WithBalances(c, *main);
  SaveMain(c, *main);
  RESMainGoldTrophy reply;
  reply.main = *main;
  reply.gold = main->gold;
  reply.trophy = main->trophy;
  return Ok(reply);
}

// Pays one step of the seven-day cycle per local day. The step is worked out in memory and stored
// only on success, so a refused call moves nothing.
JsonValue RewardAttendance(GameServerState& s, FunctionContext& c, const REQRewardAttendance& r) {
  const Zindle::Table::TableAttendanceData* row = s.tables().GetTableAttendanceData(r.key);
  if (row == nullptr) return Reply<RESRewardAttendance>(PacketResult::FailArgument);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  std::optional<AttendanceRecord> attendance = LoadObject<AttendanceRecord>(c, "Attendance");
  if (!main || !attendance) return Reply<RESRewardAttendance>(PacketResult::Failure);
  GameLedger ledger = LoadLedger(c, s);
  const int64_t today = LocalDay(*main, c.nowMs());
  // The day's step of the cycle: past a claimed entry once a new day has come.
  const bool inList =
      attendance->curIndex >= 0 && static_cast<std::size_t>(attendance->curIndex) < attendance->datas.size();
  // Moves on only from a claimed entry and only on a later day. On the same day the index stays on
  // the claimed entry, and the check below refuses the call.
  if (inList && attendance->datas[static_cast<std::size_t>(attendance->curIndex)].isRewarded &&
      today > ledger.lastAttendanceDay) {
    ++attendance->curIndex;
  }
  // After step 6 the index is 7 here; this starts the new cycle at 0 with an unclaimed list before
  // the entry is looked up.
  RefreshAttendance(s, *attendance);
  // Tested again because the index and the list may both have changed. A negative stored index or
  // an empty attendance table ends here.
  if (attendance->curIndex < 0 || static_cast<std::size_t>(attendance->curIndex) >= attendance->datas.size()) {
    return Reply<RESRewardAttendance>(PacketResult::Failure);
  }
  AttendanceEntry& entry = attendance->datas[static_cast<std::size_t>(attendance->curIndex)];
  // The client must name exactly today's entry. The day is compared as well as the flag, because
  // the first entry of a new cycle is always unclaimed.
  if (entry.key != r.key || entry.isRewarded || today <= ledger.lastAttendanceDay) {
    return Reply<RESRewardAttendance>(PacketResult::Failure);
  }
  // Drawn before anything is marked or paid, so a reward row that yields nothing does not cost the
  // player the day.
  std::optional<Reward> reward = DrawReward(s, row->rewardKey(), row->rewardAmount());
  if (!reward) return Reply<RESRewardAttendance>(PacketResult::Failure);
  entry.isRewarded = true;
  Grant(c, *reward);
  c.SetObject("Attendance", platform::ToJsonValue(*attendance));
  // After Grant, so the stored record shows the new gold or trophies.
  SaveMain(c, *main);
  ledger.lastAttendanceDay = today;
  SaveLedger(c, ledger);
  RESRewardAttendance reply;
  reply.reward = *reward;
  return Ok(reply);
}

JsonValue PurchaseBuilding(GameServerState&, FunctionContext&, const REQPurchaseBuilding&) {
  // The game has no building table: nothing can be bought.
  return Reply<RESBase>(PacketResult::FailArgument);
}

JsonValue RewardLevelUp(GameServerState& s, FunctionContext& c, const REQRewardLevelUp& r) {
  if (r.levelUpCount <= 0) return Reply<RESGold>(PacketResult::FailArgument);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  if (!main) return Reply<RESGold>(PacketResult::Failure);
  GameLedger ledger = LoadLedger(c, s);
  // The client's count can lower the payout but never raise it above the levels really gained. At
  // level 5 with level 2 paid, a request for 10 gives min(10, 3) = 3: levels 2, 3 and 4 are paid
  // and the paid level becomes 5.
  const int32_t owed = std::min(r.levelUpCount, main->level - ledger.paidLevel);
  if (owed <= 0) return Reply<RESGold>(PacketResult::Failure);
  int64_t gold = 0;
  for (int32_t level = ledger.paidLevel; level < ledger.paidLevel + owed; ++level) gold += LevelUpGold(s, level);
  SetBalance(c, kCurrencyGold, int64_t{Balance(c, kCurrencyGold)} + std::max<int64_t>(0, gold));
  ledger.paidLevel += owed;
  SaveLedger(c, ledger);
  SaveMain(c, *main);
  RESGold reply;
  reply.gold = Balance(c, kCurrencyGold);
  return Ok(reply);
}

JsonValue AddCurrency(GameServerState&, FunctionContext& c, const REQAddCurrency& r) {
  const bool known = r.currency == kCurrencyGold || r.currency == kCurrencyTrophy;
  RESAddCurrency reply;
  reply.currency = r.currency;
  if (!known) return Reply(PacketResult::FailArgument, reply);
  // Read before the account check, so a refused caller still learns the current balance.
  reply.balance = Balance(c, r.currency.c_str());
  if (!c.isTestAccount()) return Reply(PacketResult::Failure, reply);
  std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main");
  // A negative value takes currency away but stops at zero: 50 with -80 becomes 0.
  SetBalance(c, r.currency.c_str(), int64_t{reply.balance} + r.value);
  // A player without "Main" still gets the currency; there is just no copy to refresh.
  if (main) SaveMain(c, *main);
  reply.balance = Balance(c, r.currency.c_str());
  return Ok(reply);
}

// A store receipt: the kit's JSON {"Store", "TransactionID", "Payload"} or the bare signed payload.
std::string ReceiptPayload(const std::string& receipt) {
  // Text that is not JSON, or has no "Payload" string, is returned unchanged, and VerifyToken then
  // judges it as it stands.
  platform::Result<JsonValue> parsed = platform::ParseJson(receipt);
  if (parsed && parsed->is_object() && parsed->contains("Payload") && (*parsed)["Payload"].is_string()) {
    return (*parsed)["Payload"].get<std::string>();
  }
  return receipt;
}

// Works in three stages: draw all rewards, take the payment or proof, then grant and save. A
// refusal in the first two stages grants nothing.
JsonValue PurchaseShopItem(GameServerState& s, FunctionContext& c, const REQPurchaseShopItem& r) {
  using Zindle::Table::PriceType;
  const Zindle::Table::TableShopData* row = s.tables().GetTableShopData(r.key);
  if (row == nullptr) return Reply<RESPurchaseShopItem>(PacketResult::FailArgument);
  // Every reward is drawn before anything is paid, so a broken row costs nothing.
  RESPurchaseShopItem reply;
  // Builds a fresh reply with balances only, so the rewards already drawn do not show up in a
  // refusal.
  auto refusedProof = [&c] {
    RESPurchaseShopItem balances;
    balances.gold = Balance(c, kCurrencyGold);
    balances.trophy = Balance(c, kCurrencyTrophy);
    return Reply(PacketResult::FailPurchased, balances);
  };
  const auto& keys = row->rewardKeyList();
  const auto& amounts = row->amountList();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A reward with no amount of its own gets 0: it appears in the reply but adds nothing to a
    // balance.
    std::optional<Reward> reward = DrawReward(s, keys[i], i < amounts.size() ? amounts[i] : 0.0f);
    if (!reward) return Reply<RESPurchaseShopItem>(PacketResult::Failure);
    reply.rewards.push_back(*reward);
  }
  switch (row->priceType()) {
    case PriceType::Gold: {
      const int32_t price = std::max(0, static_cast<int32_t>(row->price()));
      if (Balance(c, kCurrencyGold) < price) return Reply<RESPurchaseShopItem>(PacketResult::FailLackOfGold);
      (void)c.SubtractCurrency(kCurrencyGold, price);
      break;
    }
    case PriceType::Ads: {
      std::optional<platform::IdentityClaims> token = VerifiedAdToken(c, r.receipt);
      // The order of the test matters: Claim runs only once the token has been verified.
      if (!token || !c.Claim(kClaimAd, ClaimKey(*token))) return refusedProof();
      break;
    }
    case PriceType::Cash: {
      // A shop row that names no known product is a plain Failure, not a refused receipt, because
      // no proof could ever match it.
      const Zindle::Table::TableInAppData* product = s.tables().GetTableInAppData(row->inappKey());
      if (product == nullptr) return Reply<RESPurchaseShopItem>(PacketResult::Failure);
      // An empty receipt becomes an error result without a verification call, and is then refused
      // like any other bad proof.
      platform::Result<platform::IdentityClaims> claims =
          r.receipt.empty() ? platform::Result<platform::IdentityClaims>(platform::Error{"no receipt"})
                            : c.VerifyToken(ReceiptPayload(r.receipt), platform::IdentityIssuer::Store);
      // The verified receipt must name this very product under one of its two store ids. One for
      // another product is refused before Claim and so stays unused.
      const bool forProduct =
          claims && (claims->subject == product->googleID() || claims->subject == product->appleID());
      if (!forProduct || !c.Claim(kClaimStore, ClaimKey(*claims))) return refusedProof();
      break;
    }
    default: return Reply<RESPurchaseShopItem>(PacketResult::Failure);  // Free and Gem items are not sold
  }
  for (const Reward& reward : reply.rewards) Grant(c, reward);
  if (std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main")) SaveMain(c, *main);
  reply.gold = Balance(c, kCurrencyGold);
  reply.trophy = Balance(c, kCurrencyTrophy);
  return Ok(reply);
}

// Raises a unit straight to the requested level, over several levels at once if asked, and charges
// the sum. The unit must exist both in the table and in the player's own list.
JsonValue UpgradeUnit(GameServerState& s, FunctionContext& c, const REQUpgradeUnit& r) {
  if (s.tables().GetTableUnitData(r.unitKey) == nullptr) return Reply<RESUpgradeUnit>(PacketResult::FailArgument);
  std::optional<UnitRecord> units = LoadObject<UnitRecord>(c, "Unit");
  if (!units) return Reply<RESUpgradeUnit>(PacketResult::Failure);
  auto entry =
      std::find_if(units->units.begin(), units->units.end(), [&](const UnitEntry& e) { return e.key == r.unitKey; });
  if (entry == units->units.end()) return Reply<RESUpgradeUnit>(PacketResult::FailArgument);
  // The target must lie above the current level, so a repeated request for a level already reached
  // is refused and not charged again.
  if (r.endLv <= entry->lv || r.endLv > kMaxUnitLevel) return Reply<RESUpgradeUnit>(PacketResult::FailArgument);
  int64_t cost = 0;
  // Adds the cost of each level left behind: from 2 to 5 it sums the rows for 2, 3 and 4. A level
  // without a row adds nothing, and a stored level below 1 counts as 1.
  for (int32_t level = std::max(1, entry->lv); level < r.endLv; ++level) {
    const Zindle::Table::TableUnitLevelData* step = s.tables().GetTableUnitLevelData(level);
    cost += step ? std::max(0, step->costGold()) : 0;
  }
  // Compared in 64 bits. Once this passes, the cost is no larger than an int32 balance, so the
  // cast below loses nothing.
  if (Balance(c, kCurrencyGold) < cost) return Reply<RESUpgradeUnit>(PacketResult::FailLackOfGold);
  (void)c.SubtractCurrency(kCurrencyGold, static_cast<int32_t>(cost));
  entry->lv = r.endLv;
  c.SetObject("Unit", platform::ToJsonValue(*units));
  // Only refreshes the gold copy; without a readable "Main" the upgrade still stands.
  if (std::optional<MainRecord> main = LoadObject<MainRecord>(c, "Main")) SaveMain(c, *main);
  RESUpgradeUnit reply;
  reply.unit = *units;
  reply.gold = Balance(c, kCurrencyGold);
  return Ok(reply);
}

}  // namespace

// Reads the "game" section of the same Title.json that TitleConfig::Load reads for the title
// itself. A missing section is an error, so there is no silent fallback to defaults.
platform::Result<GameFunctionSettings> GameFunctionSettings::Load(const std::filesystem::path& contentDirectory) {
  const std::filesystem::path file = contentDirectory / "Backend" / "Title.json";
  platform::Result<std::string> text = platform::File::ReadAllText(file);
  if (!text) return platform::Error{"cannot read " + file.string() + ": " + text.message()};
  platform::Result<JsonValue> json = platform::ParseJson(*text);
  if (!json || !json->is_object() || !json->contains("game")) {
    return platform::Error{file.string() + ": no \"game\" settings"};
  }
  GameFunctionSettings settings;
  if (auto read = platform::FromJsonValue((*json)["game"], settings); !read) {
    return platform::Error{file.string() + ", \"game\": " + read.message()};
  }
  // A negative shortest race would switch that check off, and a negative ad window would refuse
  // every ad reward. Zero is allowed for both.
  if (settings.shortestRaceSeconds < 0 || settings.adWindowSeconds < 0) {
    return platform::Error{file.string() + ", \"game\": times cannot be negative"};
  }
  return settings;
}

// Settings are loaded first, so a bad Title.json returns an error before any function is
// registered.
platform::Result<void> RegisterGameFunctions(platform::GameBackend& backend) {
  platform::Result<GameFunctionSettings> settings = GameFunctionSettings::Load(backend.contentDirectory());
  if (!settings) return settings.error();
  auto state = std::make_shared<GameServerState>(backend.contentDirectory());
  state->settings = *settings;
  // The snapshot is taken once, before the first registration. ServerState and the country ranking
  // instead read their title data on each call.
  state->titleTables.Apply(backend.TitleDataSnapshot());

  // The strings are the names callers use, so renaming a C++ function leaves callers unaffected,
  // while changing a string breaks them. The second type given to Add is the reply sent when the
  // parameter cannot be read.
  AddPlain(backend, "ServerState", state, ServerState);
  AddPlain(backend, "InitUserData", state, InitUserData);
  Add<REQGetUserMainData, RESMainGoldTrophy>(backend, "GetUserMainData", state, GetUserMainData);
  Add<REQCheckNickname, RESCheckNickname>(backend, "CheckNickname", state, CheckNickname);
  AddPlain(backend, "ChangeNickNameComplete", state, ChangeNickNameComplete);
  Add<REQHellowWorld, RESHellowWorld>(backend, "Helloworld", state, Helloworld);
  Add<REQDungeonEnter, RESGold>(backend, "DungeonEnter", state, DungeonEnter);
  Add<REQDungeonPersonalResult, RESMainGoldTrophy>(backend, "DungeonPersonalResult", state, DungeonPersonalResult);
  Add<REQDungeonTeamResultWin, RESMainGoldTrophy>(backend, "DungeonTeamResultWin", state, DungeonTeamResultWin);
  Add<REQDungeonTeamResultLose, RESMainGoldTrophy>(backend, "DungeonTeamResultLose", state, DungeonTeamResultLose);
  Add<REQDungeonResultMultiAds, RESMainGoldTrophy>(backend, "DungeonResultMultiAds", state, DungeonResultMultiAds);
  Add<REQRewardAttendance, RESRewardAttendance>(backend, "RewardAttendance", state, RewardAttendance);
  Add<REQPurchaseBuilding, RESBase>(backend, "PurchaseBuilding", state, PurchaseBuilding);
  Add<REQRewardLevelUp, RESGold>(backend, "RewardLevelUp", state, RewardLevelUp);
  Add<REQAddCurrency, RESAddCurrency>(backend, "AddCurrency", state, AddCurrency);
  Add<REQPurchaseShopItem, RESPurchaseShopItem>(backend, "PurchaseShopItem", state, PurchaseShopItem);
  Add<REQUpgradeUnit, RESUpgradeUnit>(backend, "UpgradeUnit", state, UpgradeUnit);
  return platform::Ok();
}

}  // namespace GameServer
