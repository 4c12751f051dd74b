/*
 * Carries an account from the login reply to usable records. RES_Login takes the identity and the
 * title tables, then either waits and asks for new records or fetches the existing ones. The new
 * path runs through RES_InitUserData, UpdateNick and CompleteAccount, which asks for the profile
 * and links the login secret. The other path leads to RES_GetObjects, which turns back to making
 * records when there are none. The handlers share the steps of PacketGame_Login, the records
 * reached through Data and a secret cached per world. Delayed steps check a lifetime before they
 * go on.
 */
#include "gamedata/network/PacketGameLogin.h"

#include <cmath>
#include <memory>
#include <utility>

#include "framework/save/ProtectedStore.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/World.h"
#include "platform/sdk/Crypto.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

using Zindle::Table::TableAccess;
using Zindle::Table::TableItemKeys;
using Zindle::Table::TableTitle;

namespace {

// Names the PlayerPrefs entry that holds the sealed secret, not its plain text. Under another name
// the stored secret would not be found, and a new one would be made.
constexpr const char* kLoginSecretKey = "LoginSecret";

// The world's secret once read or made, in memory only, so that the login
// and the links of one run use the same one even when it cannot be stored.
struct LoginSecretCache {
  // Empty means not yet read or made in this world.
  std::string secret;
};

const char* LoginFlag(bool value) { return value ? "True" : "False"; }

// The new account's pause before its records are made, and the pause after
// its name before the records count as obtained.
constexpr float kLoginInitPause = 2.0f;
// Also the pause between a platform login and the linking of the secret.
constexpr float kLoginNamedPause = 1.0f;

}  // namespace

// --- title data ----------------------------------------------------------------

std::optional<platform::JsonValue> PacketGame_Login::GetTableJson(const std::map<std::string, std::string>& titleData,
                                                                  TableTitle table) {
  // Title data is keyed by the enumerator's name, so renaming a TableTitle value would stop its
  // table from being found.
  const std::string name = platform::EnumName(table);
  auto entry = titleData.find(name);
  if (entry == titleData.end()) return std::nullopt;
  platform::Result<platform::JsonValue> parsed = platform::ParseJson(entry->second);
  // A malformed value must not stop the login: the table keeps its rows.
  if (!parsed || !parsed->is_object()) {
    platform::Debug::LogWarning("Title data " + name + " is not a JSON object; the table keeps its rows");
    return std::nullopt;
  }
  // Turns an object of rows into an array and moves each key into its row: {"a":{"x":1}} becomes
  // [{"_key":"a","x":1}]. A row that is not an object is left out alone and the others are kept.
  platform::JsonValue rows = platform::JsonValue::array();
  for (auto& [key, value] : parsed->items()) {
    if (!value.is_object()) {
      platform::Debug::LogWarning("Title data " + name + " row " + key + " is not a JSON object; skipped");
      continue;
    }
    platform::JsonValue row = platform::JsonValue::object();
    // Written before the columns, so a column that is itself called _key would replace it.
    row["_key"] = key;
    for (auto& [column, cell] : value.items()) row[column] = cell;
    rows.push_back(std::move(row));
  }
  return rows;
}

void PacketGame_Login::ImportTitle(const std::map<std::string, std::string>& titleData) {
  // The importer is called even when the table is missing or malformed, and then receives null.
  // Otherwise the pointer leads to a local value that ends with this call, so an importer must
  // copy what it wants to keep.
  auto import = [&](TableTitle table, void (*to)(const platform::JsonValue*)) {
    std::optional<platform::JsonValue> json = GetTableJson(titleData, table);
    to(json ? &*json : nullptr);
  };
  import(TableTitle::DefineValue, &TableAccess::ImportTableDefineValue);
  import(TableTitle::DefineValueList, &TableAccess::ImportTableDefineValueList);
  import(TableTitle::Attendance, &TableAccess::ImportTableAttendance);
  import(TableTitle::Shop, &TableAccess::ImportTableShop);
  import(TableTitle::UnitLevel, &TableAccess::ImportTableUnitLevel);
}

// --- the login secret -------------------------------------------------------------

std::string PacketGame_Login::LoginSecret() {
  // A reference into the world's slot, so the assignments in the return statements below fill the
  // cache as well as give the result. Later calls then return at the next line without reading the
  // store.
  std::string& cached = platform::World::Current().Slot<LoginSecretCache>().secret;
  if (!cached.empty()) return cached;
  const std::string stored = platform::PlayerPrefs::GetString(kLoginSecretKey, "");
  if (!stored.empty()) {
    platform::Result<std::string> opened = Zindle::ProtectedStore::Unprotect(stored);
    // An empty secret is turned down even if it opens, because empty is how the cache marks a
    // secret not yet known.
    if (opened && !opened->empty()) return cached = *opened;
    // Without its key the old secret is gone for good: a new one (a new
    // account, unless an outside account brings the old one back).
    platform::Debug::LogWarning("Login : the stored login secret does not open (" + opened.message() +
                                "); a new one is made");
  }
  const std::string secret = platform::Crypto::RandomHex(32);
  platform::Result<std::string> sealed = Zindle::ProtectedStore::Protect(secret);
  if (!sealed) {
    // Never stored in the clear: this run logs in with it, the next makes another.
    platform::Debug::LogError("Login : the login secret cannot be sealed (" + sealed.message() + "); not stored");
    return cached = secret;
  }
  platform::PlayerPrefs::SetString(kLoginSecretKey, *sealed);
  // Written out at once: the backend may come to know the account by this secret, and a run that
  // lost it would make a different one next time.
  platform::PlayerPrefs::Save();
  return cached = secret;
}

// --- shared steps -----------------------------------------------------------------

void PacketGame_Login::TakeIdentity(const platform::LoginResult& result) {
  UserData::NetworkMain* login = Data::Network::Main();
  if (UserData::UserNetwork* network = Data::User::Network()) network->playfabId = result.PlayerId;
  if (login) {
    login->playFabId = result.PlayerId;
    // Without a token the entity id and type keep their earlier values.
    if (result.EntityToken) {
      login->entityId = result.EntityToken->Entity.Id;
      login->entityType = result.EntityToken->Entity.Type;
    }
    // Stays null unless both the payload and its account info are present. The three flags are
    // then set to false, so nothing is left over from an earlier login.
    const platform::UserAccountInfo* account = nullptr;
    if (result.InfoResultPayload && result.InfoResultPayload->AccountInfo)
      account = &*result.InfoResultPayload->AccountInfo;
    login->isGoogleAccount = account && account->GoogleInfo.has_value();
    login->isAppleAccount = account && account->GameCenterInfo.has_value();
    login->isFacebookAccount = account && account->FacebookInfo.has_value();
  }
  if (result.EntityToken) {
    // The token's expiry is its issue plus the backend's lifetime; the game
    // clock starts at the issue, the backend's now.
    const int64_t lifetime = platform::World::Current().Slot<LoginSettings>().tokenLifetimeSeconds;
    // Subtracts the lifetime from the expiry to get the issue time: an expiry at 12:00 and a
    // lifetime of 3600 seconds set the clock to 11:00. The multiplication turns seconds into
    // ticks.
    UtilTime::SetTime(result.EntityToken->TokenExpiration -
                      platform::TimeSpan(lifetime * platform::TimeSpan::TicksPerSecond));
  }
}

void PacketGame_Login::FetchObjects(const platform::LoginResult& result) {
  // Copied out now, because the callbacks run later, when the login result may be gone.
  std::map<std::string, int32_t> currencies;
  if (result.InfoResultPayload && result.InfoResultPayload->UserVirtualCurrency)
    currencies = *result.InfoResultPayload->UserVirtualCurrency;
  // Runs when the objects request ends, whether it succeeded or failed, so the balances from the
  // login are applied even if no objects came. The main record is looked up at that time rather
  // than captured.
  auto takeCurrencies = [currencies] {
    UserData::UserMain* main = Data::User::Main();
    if (main == nullptr) return;
    for (const auto& [code, balance] : currencies) main->SetCurrency(code, balance);
    // Comes after the loop, so that the cache is filled from a record that already holds the new
    // balances.
    if (UserData::GameCach* cach = Data::Game::Cach()) cach->Import(*main);
  };
  UserData::NetworkMain* login = Data::Network::Main();
  NetworkManager::GameProxy()->REQ_GetObjects(
      login ? login->entityId : std::string(), login ? login->entityType : std::string(),
      [takeCurrencies](const platform::GetObjectsResult&) { takeCurrencies(); },
      [takeCurrencies](const platform::BackendError&) { takeCurrencies(); });
  std::optional<platform::PlayerProfileModel> profile;
  if (result.InfoResultPayload) profile = result.InfoResultPayload->PlayerProfile;
  // Does not wait for the objects. Without a payload the profile is empty, and the call then only
  // saves the records.
  SetPlayerProfileData(profile);
}

void PacketGame_Login::LinkSecret() {
  platform::LinkCustomIdRequest request;
  request.CustomId = LoginSecret();
  request.ForceLink = true;
  // A failed link is only logged and the login carries on; the cached secret stays in use for this
  // run.
  platform::BackendClient::Current().LinkCustomId(std::move(request), nullptr, [](const platform::BackendError& e) {
    platform::Debug::LogWarning("Login : the login secret was not linked: " + e.ErrorMessage);
  });
}

void PacketGame_Login::SendLoginEvent(bool success, const std::string& error) {
  UserData::NetworkMain* login = Data::Network::Main();
  // Without a login record the flags are logged as False. A failed login sets no flags of its own,
  // so it logs those left by the last TakeIdentity.
  const bool google = login && login->isGoogleAccount;
  const bool apple = login && login->isAppleAccount;
  const bool facebook = login && login->isFacebookAccount;
  LogData data = LogData::Create(success ? TableItemKeys::Log_LOGIN_Success : TableItemKeys::Log_LOGIN_Fail)
                     .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_DTL, success ? "SUCCESS" : "FAIL"))
                     .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_GOOGLE, LoginFlag(google)))
                     .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_APPLE, LoginFlag(apple)))
                     .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_FACEBOOK, LoginFlag(facebook)));
  // The error text is added for a failure only; on success the argument is ignored.
  if (!success) data = data.AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ERROR, error));
  LogManager::SendEvent(data);
}

// --- handlers ----------------------------------------------------------------------

void PacketGame_Login::RES_Login(const platform::LoginResult& result) {
  // Must come first: FetchObjects reads the entity id and type from the login record, and
  // SendLoginEvent reads the account flags, all of them set here.
  TakeIdentity(result);
  if (result.InfoResultPayload && result.InfoResultPayload->TitleData)
    ImportTitle(*result.InfoResultPayload->TitleData);
  const std::optional<platform::PlayerProfileModel> profile =
      result.InfoResultPayload ? result.InfoResultPayload->PlayerProfile : std::nullopt;
  // One sign of three is enough: the login created the account, no profile came back, or the
  // profile has no name. An account made earlier but never named therefore goes down the new path
  // again.
  const bool isNew = result.NewlyCreated || !profile || profile->DisplayName.empty();
  if (isNew) {
    // RES_InitUserData keeps a name it finds here. Without the clearing, a name left in the
    // records from before would stop the guest name from being made.
    if (UserData::UserNetwork* network = Data::User::Network()) network->displayName.clear();
    // The pause may outlast this command, so the callback holds an Owner made from lifetime_ and
    // does nothing once alive() is false.
    Zindle::Util::WaitSecond(
        [life = platform::Owner(lifetime_)] {
          if (life.alive()) NetworkManager::GameProxy()->REQ_InitUserData();
        },
        kLoginInitPause);
  } else {
    FetchObjects(result);
  }
  // Reports that the login was answered, not that the records are ready; the later steps are still
  // under way.
  SendLoginEvent(true);
}

void PacketGame_Login::RES_LoginError(const platform::BackendError& error) {
  SendLoginEvent(false, error.GenerateErrorReport());
}

void PacketGame_LoginPlatform::RES_LoginPlatform(const platform::LoginResult& result) {
  // Needed before FetchObjects, which reads the entity from the login record. There is no test for
  // a new account here: if it has no objects, RES_GetObjects asks for its records to be made.
  PacketGame_Login::TakeIdentity(result);
  PacketGame_Login::FetchObjects(result);
  // Ties the secret in use to the account just reached; until then the link is not asked for.
  Zindle::Util::WaitSecond(
      [life = platform::Owner(lifetime_)] {
        if (life.alive()) PacketGame_Login::LinkSecret();
      },
      kLoginNamedPause);
}

void PacketGame_LinkPlatform::RES_LinkPlatform(const platform::LoginResult&) {}

void PacketGame_InitUserData::RES_InitUserData(const PacketParam::RESInitUserData& reply) {
  // A refusal carries an empty record: the player's must not become it.
  if (reply.result() != PacketResult::Success) {
    platform::Debug::LogError("InitUserData : refused (ret " + std::to_string(reply.ret) +
                              "); the records stay as they are");
    return;
  }
  if (UserData::UserDatas* datas = Data::User::Datas()) {
    // A local copy, because the reply is const and SetData takes a plain pointer. The copy ends
    // with this block, so the pointer must not outlive the call.
    UserData::UserMain main = reply.mainData;
    datas->SetData(std::map<std::string, UserData::IUserData*>{{"Main", &main}});
    datas->Save();
  }
  // Follows SetData, so that the cache takes over the new main record. Main() is tested because it
  // is dereferenced right after.
  if (UserData::GameCach* cach = Data::Game::Cach(); cach && Data::User::Main()) cach->Import(*Data::User::Main());
  // An account that had its name but no records (its first start broke off)
  // keeps the name.
  if (UserData::UserNetwork* network = Data::User::Network(); network && !network->displayName.empty()) {
    Zindle::Util::WaitSecond(
        [this, life = platform::Owner(lifetime_)] {
          if (life.alive()) CompleteAccount();
        },
        kLoginNamedPause);
    return;
  }
  UpdateNick(UserData::NetworkMain::CreateGuestNick());
}

// Repeats itself through delayed callbacks until a name is accepted or the tries run out. The next
// request starts only after the last one has failed, so one chain has one request out at a time.
void PacketGame_InitUserData::UpdateNick(const std::string& nick, int attempt) {
  NetworkManager::GameProxy()->REQ_UpdateNickName(
      nick,
      PacketSuccess<platform::UpdateUserTitleDisplayNameResult>(
          lifetime_,
          [this](const platform::UpdateUserTitleDisplayNameResult&) {
            Zindle::Util::WaitSecond(
                [this, life = platform::Owner(lifetime_)] {
                  if (life.alive()) CompleteAccount();
                },
                kLoginNamedPause);
          }),
      PacketFailure(lifetime_, [this, nick, attempt](const platform::BackendError& error) {
        // The attempt that equals the limit is the last one: with a limit of 3, the failure of
        // attempt 3 ends the chain. CompleteAccount is then not reached, and a login failure is
        // logged.
        if (attempt >= PacketGame_Login::kGuestNameTries) {
          platform::Debug::LogError("Login : no guest name was accepted after " + std::to_string(attempt) +
                                    " tries: " + error.ErrorMessage);
          PacketGame_Login::SendLoginEvent(false, error.GenerateErrorReport());
          return;
        }
        // These two codes lead to a fresh guest name; after any other error the same name is tried
        // again.
        const bool refused = error.code() == 1058 || error.code() == 1234;
        const std::string next = refused ? UserData::NetworkMain::CreateGuestNick() : nick;
        // The pause doubles with each try: attempts 1, 2 and 3 wait 1, 2 and 4 times
        // kGuestNameFirstPause.
        const float pause = PacketGame_Login::kGuestNameFirstPause * std::exp2(static_cast<float>(attempt - 1));
        Zindle::Util::WaitSecond(
            [this, next, attempt, life = platform::Owner(lifetime_)] {
              if (life.alive()) UpdateNick(next, attempt + 1);
            },
            pause);
      }));
}

void PacketGame_InitUserData::CompleteAccount() {
  UserData::NetworkMain* login = Data::Network::Main();
  // The profile request needs the record's playFabId, so without a record nothing is sent and the
  // secret is not linked.
  if (login == nullptr) return;
  login->SetUserData();
  NetworkManager::GameProxy()->REQ_GetPlayerProfile(login->playFabId);
  PacketGame_Login::LinkSecret();
}

void PacketGame_GetPlayerProfile::RES_GetPlayerProfile(const platform::GetPlayerProfileResult& result) {
  // A reply without a profile changes no name or country, but the records are still saved.
  SetPlayerProfileData(result.PlayerProfile);
}

void PacketGame_GetObjects::RES_GetObjects(const platform::GetObjectsResult& result) {
  if (result.Objects.empty()) {
    // An account whose first start broke off before its records were made:
    // they are made now, as for a new account.
    NetworkManager::GameProxy()->REQ_InitUserData();
    // Leaves before the event and the day check, as there are no records yet for them to work on.
    return;
  }
  std::map<std::string, std::string> jsons;
  // SetDataJson takes text by name, so each parsed object is printed back to JSON under its own
  // name.
  for (const auto& [name, object] : result.Objects) jsons[name] = platform::PrintJson(object.DataObject);
  if (UserData::UserDatas* datas = Data::User::Datas()) {
    datas->SetDataJson(jsons);
    datas->Save();
  }
  // Sent after the records are set and saved, so that a listener reads the fetched values.
  Zindle::UIStateManager::Send("RES.GetObjects");
  if (UserData::NetworkMain* login = Data::Network::Main()) login->SetUserData();
  // Comes last, once the fetched records are in place.
  if (Data* data = Data::Instance()) data->CheckNewDay();
}

// Only this class declares an error handler here; commands made from the others have an empty
// FunError.
ZPACKET_COMMAND(PacketGame_Login, PACKET_COMMAND(PacketGame_Login, RES_Login, Packet::Login),
                PACKET_COMMAND_ERROR(PacketGame_Login, RES_LoginError, Packet::Login));
ZPACKET_COMMAND(PacketGame_LoginPlatform,
                PACKET_COMMAND(PacketGame_LoginPlatform, RES_LoginPlatform, Packet::LoginPlatform));
ZPACKET_COMMAND(PacketGame_LinkPlatform,
                PACKET_COMMAND(PacketGame_LinkPlatform, RES_LinkPlatform, Packet::LinkPlatform));
ZPACKET_COMMAND(PacketGame_InitUserData,
                PACKET_COMMAND(PacketGame_InitUserData, RES_InitUserData, Packet::InitUserData));
ZPACKET_COMMAND(PacketGame_GetPlayerProfile,
                PACKET_COMMAND(PacketGame_GetPlayerProfile, RES_GetPlayerProfile, Packet::GetPlayerProfile));
// Binding goes by the value Packet::GetObject, although the class and its method say GetObjects.
ZPACKET_COMMAND(PacketGame_GetObjects, PACKET_COMMAND(PacketGame_GetObjects, RES_GetObjects, Packet::GetObject));
