/*
 * Answers the game's client calls from one SQLite database. Each client call runs inside Guarded,
 * which holds the one mutex and turns standard exceptions into error replies. A login checks the
 * title and the identity, then CompleteLogin issues an entity token; the other calls pass that
 * token to Authenticate, which yields the player they act for. Changes that need a check or
 * several writes run in a Transaction, and a return before Commit drops them. ExecuteFunction runs
 * a registered handler inside such a transaction and records the call.
 */
#include "backend/GameBackend.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "backend/AccountStore.h"
#include "backend/BackendDatabase.h"
#include "backend/BackendSchema.h"
#include "backend/FunctionContext.h"
#include "backend/PlayerDataStore.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Handed out in the entity key at login and compared again in GetObjects, so a client can send
// back the key it received.
constexpr const char* kEntityType = "title_player_account";
constexpr std::size_t kMaxDisplayNameLength = 25;  // code points
// The refusal texts of GetLeaderboard and GetLeaderboardAroundPlayer spell out 100, so they have
// to change together with this value.
constexpr int32_t kMaxResultsCount = 100;

BackendError Refuse(BackendErrorCode code, std::string message) { return BackendError::Of(code, std::move(message)); }

// Counts the bytes that start a UTF-8 character by leaving out continuation bytes, which have the
// form 10xxxxxx. "é" is C3 A9: C3 counts, A9 masks to 0x80 and does not, so the length is 1.
std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string AsciiLower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes of a multi-byte character become where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An ISO 3166-1 alpha-2 code in any case, upper-cased; anything else is unknown.
std::string CountryOrEmpty(const std::string& code) {
  // "de" goes on to the parser and comes back as "DE"; "DEU" and an empty code stop here and count
  // as unknown.
  if (code.size() != 2) return {};
  auto parsed = EnumParse<CountryCode>(code, true);
  return parsed ? EnumName(*parsed) : std::string();
}

// A value that cannot be represented as a DateTime becomes the Unix epoch instead of an error, so
// callers need no failure path.
DateTime FromMs(int64_t ms) {
  Result<DateTime> instant = FromUnixTimeMilliseconds(ms);
  return instant ? *instant : DateTime::UnixEpoch();
}

// The texts are fragments for refusal messages, placed after "the" or "to this", so they carry no
// article and no full stop.
const char* PlatformName(IdentityIssuer issuer) {
  switch (issuer) {
    case IdentityIssuer::GameServices: return "Google server auth code";
    case IdentityIssuer::Apple: return "Game Center identity token";
    case IdentityIssuer::Social: return "social-network access token";
    default: return "platform identity";
  }
}

// Picks the kind of link under which an issuer's subjects are stored. Social falls into the
// default, so a new issuer without a case of its own would be looked up among the Facebook links.
IdentityKind KindOf(IdentityIssuer issuer) {
  switch (issuer) {
    case IdentityIssuer::GameServices: return IdentityKind::Google;
    case IdentityIssuer::Apple: return IdentityKind::GameCenter;
    default: return IdentityKind::Facebook;
  }
}

}  // namespace

// Prepares everything that can fail before the object exists: configuration, database file, schema
// and seed data. The caller gets either a ready backend or the first error.
Result<std::shared_ptr<GameBackend>> GameBackend::Open(GameBackendOptions options) {
  const std::filesystem::path content =
      options.contentDirectory.empty() ? DefaultContentDirectory() : options.contentDirectory;
  Result<TitleConfig> config = TitleConfig::Load(content);
  if (!config) return config.error();
  // Options win over the content directory. The check for an empty title id comes after the
  // override, so content without an id is accepted when the options supply one.
  if (!options.titleId.empty()) config->titleId = options.titleId;
  // The test is for presence, not for content: an empty list given in the options replaces the
  // configured words and switches the name filter off.
  if (options.profanityWords) config->profanityWords = *options.profanityWords;
  if (config->titleId.empty()) return Error{"the backend has no title id"};

  std::string path = options.databasePath;
  // The data directory matters only when no database path is given. An explicit path is used as it
  // stands, and no directory is created for it.
  if (path.empty()) {
    std::filesystem::path dir = options.dataDirectory.empty() ? DefaultDataDirectory() : options.dataDirectory;
    std::error_code ec;
    // The error_code overload does not throw on a file system error; whether the database can be
    // used is decided by the Open call that follows.
    std::filesystem::create_directories(dir, ec);
    path = (dir / "backend.sqlite3").string();
  }
  auto db = BackendDatabase::Open(path, options.busyTimeoutMs);
  if (!db) return db.error();
  // Has to run before the seeding, which writes to tables, and before the stores serve any call.
  if (auto migrated = BackendSchema::Migrate(**db); !migrated) return migrated.error();
  try {
    // One transaction covers the whole seed, so a failure part way leaves no half-written title
    // data behind.
    BackendDatabase::Transaction transaction(**db);
    PlayerDataStore(**db).SeedTitleData(config->titleData);
    transaction.Commit();
  } catch (const DatabaseError& e) {
    return Error{std::string("cannot seed the title data: ") + e.what()};
  }
  // Options, configuration and database are moved away here, so whatever is still needed from them
  // must be read above this line; path and content are separate copies.
  auto backend = std::shared_ptr<GameBackend>(new GameBackend(std::move(options), std::move(*config), std::move(*db)));
  backend->databasePath_ = path;
  backend->contentDirectory_ = content;
  return backend;
}

// The verifier reads options_, not the parameter, which has been moved from by then. Members are
// initialised in the order the class declares them, so options_ has to be declared before
// verifier_, and db_ before the two stores that refer to it.
GameBackend::GameBackend(GameBackendOptions options, TitleConfig config, std::unique_ptr<BackendDatabase> db)
    : options_(std::move(options)),
      config_(std::move(config)),
      verifier_(options_.identitySecret),
      db_(std::move(db)),
      accounts_(std::make_unique<AccountStore>(*db_)),
      data_(std::make_unique<PlayerDataStore>(*db_)) {
  for (const std::string& id : options_.testCustomIds) {
    // Stored as identity keys because that is the form in which KeyOf returns a linked custom id;
    // IsTestAccount compares the two directly. An empty id is left out, as no login accepts one.
    if (!id.empty()) testCustomIdKeys_.push_back(AccountStore::IdentityKey(IdentityKind::CustomId, id));
  }
  // The name check lower-cases only the name, so the words have to be lower case already.
  // FunctionContext receives the same list and relies on this too.
  for (std::string& word : config_.profanityWords) word = AsciiLower(word);
  // An empty word is found in any string, so a single one left in the list would refuse every
  // display name.
  std::erase_if(config_.profanityWords, [](const std::string& w) { return w.empty(); });
}

// Defined here because deleting the stores and the database through unique_ptr needs their
// complete types, which the includes above provide.
GameBackend::~GameBackend() = default;

// A clock in the options replaces the system clock for token expiry, login times, the time a
// function sees and the call records alike.
int64_t GameBackend::NowMs() const {
  if (options_.clock) return ToUnixTimeMilliseconds(options_.clock());
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Wraps a call's body: one call at a time, and failures come back as replies. The body runs under
// the lock, so helpers such as Authenticate, CompleteLogin and Link take none themselves. T is
// named at each call, since it cannot be deduced from the body.
template <class T, class F>
BackendReply<T> GameBackend::Guarded(F&& body) {
  std::lock_guard lock(mutex_);
  try {
    return body();
  } catch (const DatabaseError& e) {
    // Busy is kept apart from other storage failures because it passes: the client is told to try
    // again. The body's Transaction is already gone when control arrives here, so uncommitted work
    // is not kept.
    if (e.busy()) return Refuse(BackendErrorCode::ServiceUnavailable, "the backend is busy; try again");
    return Refuse(BackendErrorCode::InternalServerError, std::string("storage failure: ") + e.what());
  } catch (const std::exception& e) {
    // Nothing leaves the service as an exception.
    return Refuse(BackendErrorCode::InternalServerError, std::string("internal failure: ") + e.what());
  }
}

// Turns the entity token into the player it was issued for. Expiry has an error code of its own,
// so a client can tell that a new login is enough; an absent or unknown token gives
// NotAuthenticated.
BackendReply<GameBackend::Session> GameBackend::Authenticate(const BackendCall& call) {
  if (call.entityToken.empty()) return Refuse(BackendErrorCode::NotAuthenticated, "the call carries no entity token");
  std::optional<SessionRow> session = accounts_->FindSession(call.entityToken);
  if (!session) return Refuse(BackendErrorCode::NotAuthenticated, "the entity token is not valid");
  // The expiry instant itself no longer counts as valid: a token that expires at 5000 ms works at
  // 4999 and is refused at 5000.
  if (session->expiresMs <= NowMs())
    return Refuse(BackendErrorCode::EntityTokenExpired, "the entity token has expired");
  std::optional<AccountRow> account = accounts_->Find(session->playerId);
  // A session can be found without its account; the reply is then the same as for an unknown
  // token.
  if (!account) return Refuse(BackendErrorCode::NotAuthenticated, "the entity token is not valid");
  return Session{account->playerId, account->entityId};
}

std::optional<BackendError> GameBackend::CheckTitle(const std::string& titleId) const {
  if (titleId != config_.titleId)
    return Refuse(BackendErrorCode::InvalidTitleId, "unknown title id \"" + titleId + "\"");
  return std::nullopt;
}

// The title's configuration decides which codes appear, the stored rows only their amounts. With
// GO starting at 100 and TP at 0, a player with a stored GO of 40 and a row for an unconfigured
// code gets GO 40 and TP 0.
std::map<std::string, int32_t> GameBackend::CurrenciesOf(const std::string& playerId) {
  std::map<std::string, int32_t> out;
  auto stored = data_->Currencies(playerId);
  for (const auto& [code, initial] : config_.currencies) {
    auto it = stored.find(code);
    out[code] = it == stored.end() ? initial : static_cast<int32_t>(it->second);
  }
  return out;
}

// The shared end of each login: records it, issues the session and gathers the extra data asked
// for. The caller must hold an open transaction and commit it afterwards; otherwise the token in
// the grant belongs to a session that was never stored.
BackendReply<LoginGrant> GameBackend::CompleteLogin(const AccountRow& account, bool newlyCreated,
                                                    const BackendCall& call,
                                                    const std::optional<GetPlayerCombinedInfoRequestParams>& params) {
  const int64_t now = NowMs();
  accounts_->RecordLogin(account.playerId, now, CountryOrEmpty(call.countryCode));
  accounts_->PurgeSessions(now);
  // Seconds to milliseconds: a lifetime of 3600 adds 3,600,000 to now. The session row and the
  // expiry told to the client come from this one value and so agree.
  const int64_t expires = now + options_.tokenLifetimeSeconds * 1000;
  LoginGrant grant;
  grant.entityToken = accounts_->IssueSession(account.playerId, expires);
  LoginResult& result = grant.result;
  result.PlayerId = account.playerId;
  result.NewlyCreated = newlyCreated;
  result.EntityToken = EntityTokenResponse{EntityKey{account.entityId, kEntityType}, FromMs(expires)};
  if (params) {
    // Read again because the row passed in was fetched before RecordLogin; the profile below is
    // built from the state after it. The old row serves only if the lookup finds nothing.
    AccountRow current = accounts_->Find(account.playerId).value_or(account);
    GetPlayerCombinedInfoResultPayload payload;
    // A section is filled only when its flag is set; the others stay at their defaults, which
    // saves their queries.
    if (params->GetUserAccountInfo) {
      UserAccountInfo info;
      info.PlayerId = current.playerId;
      info.TitleInfo.DisplayName = current.displayName;
      // For the custom id only the fact of a link is reported. It is a login secret, while the
      // platform ids below are returned as stored.
      info.CustomIdLinked = accounts_->KeyOf(current.playerId, IdentityKind::CustomId).has_value();
      if (auto id = accounts_->KeyOf(current.playerId, IdentityKind::Google)) info.GoogleInfo = UserGoogleInfo{*id};
      if (auto id = accounts_->KeyOf(current.playerId, IdentityKind::GameCenter)) {
        info.GameCenterInfo = UserGameCenterInfo{*id};
      }
      if (auto id = accounts_->KeyOf(current.playerId, IdentityKind::Facebook)) {
        info.FacebookInfo = UserFacebookInfo{*id};
      }
      payload.AccountInfo = std::move(info);
    }
    if (params->GetPlayerProfile) payload.PlayerProfile = AccountStore::Profile(current, params->ProfileConstraints);
    if (params->GetUserVirtualCurrency) payload.UserVirtualCurrency = CurrenciesOf(current.playerId);
    if (params->GetTitleData) payload.TitleData = data_->TitleData(params->TitleDataKeys);
    result.InfoResultPayload = std::move(payload);
  }
  return grant;
}

// Finds the account by custom id or, when the request allows it, creates one. This is the only
// login that can create an account.
BackendReply<LoginGrant> GameBackend::LoginWithCustomId(const BackendCall& call,
                                                        const LoginWithCustomIdRequest& request) {
  return Guarded<LoginGrant>([&]() -> BackendReply<LoginGrant> {
    if (auto refused = CheckTitle(request.TitleId)) return *refused;
    if (request.CustomId.empty()) return Refuse(BackendErrorCode::InvalidParams, "the custom id is empty");
    BackendDatabase::Transaction transaction(*db_);
    // Lookup and attachment must use the same key, so it is computed once; the raw custom id is
    // not what gets stored.
    const std::string key = AccountStore::IdentityKey(IdentityKind::CustomId, request.CustomId);
    bool created = false;
    std::optional<AccountRow> account;
    if (auto owner = accounts_->OwnerOf(IdentityKind::CustomId, key)) {
      account = accounts_->Find(*owner);
    }
    if (!account) {
      // Without CreateAccount an unknown id is an answer, not a reason to write; a client can use
      // this to ask whether an account exists.
      if (!request.CreateAccount) return Refuse(BackendErrorCode::AccountNotFound, "no account holds this custom id");
      // Player ids are public; one must never become the secret that logs in.
      if (accounts_->Exists(request.CustomId)) {
        return Refuse(BackendErrorCode::InvalidParams, "a player id cannot serve as a custom id");
      }
      account = accounts_->Create(NowMs());
      // Writes the starting balances as rows of the player's own. A later change of the configured
      // starting amounts therefore leaves this player's balances alone, although CurrenciesOf
      // falls back to them where no row exists.
      for (const auto& [code, initial] : config_.currencies) data_->SetCurrency(account->playerId, code, initial);
      // Belongs to the same transaction as the creation: an account without its identity could not
      // be logged into again.
      accounts_->Attach(account->playerId, IdentityKind::CustomId, key);
      created = true;
    }
    BackendReply<LoginGrant> grant = CompleteLogin(*account, created, call, request.InfoRequestParameters);
    // Commits account, balances, identity, login record and session together, so a failure
    // anywhere before this leaves no account without a session.
    transaction.Commit();
    return grant;
  });
}

// Checks a platform token and yields its subject, the stable id under which links are stored. An
// empty token is a malformed request, a token that fails to verify is a bad identity, and the two
// have separate error codes.
BackendReply<std::string> GameBackend::VerifyPlatform(IdentityIssuer issuer, const std::string& token) const {
  if (token.empty())
    return Refuse(BackendErrorCode::InvalidParams, std::string("the ") + PlatformName(issuer) + " is empty");
  Result<IdentityClaims> claims = verifier_.Verify(token, issuer);
  if (!claims) {
    return Refuse(BackendErrorCode::InvalidPlatformIdentity,
                  std::string("the ") + PlatformName(issuer) + " does not verify: " + claims.message());
  }
  return claims->subject;
}

// For lookups where a client may send either a signed token or the bare id: a text that does not
// verify is taken to be the id itself. Nothing is granted on the strength of it, so the failure is
// not reported.
std::string GameBackend::SubjectOrId(IdentityIssuer issuer, const std::string& text) const {
  Result<IdentityClaims> claims = verifier_.Verify(text, issuer);
  return claims ? claims->subject : text;
}

// Logs in through a platform identity that was linked earlier. An unlinked identity is refused
// rather than given a new account; the player first logs in with a custom id and then links.
BackendReply<LoginGrant> GameBackend::LoginWithPlatform(
    const BackendCall& call, const std::string& titleId, IdentityIssuer issuer, const std::string& token,
    const std::optional<GetPlayerCombinedInfoRequestParams>& params) {
  return Guarded<LoginGrant>([&]() -> BackendReply<LoginGrant> {
    if (auto refused = CheckTitle(titleId)) return *refused;
    // Verification needs no database, so it comes before the transaction is opened, and a bad
    // token costs no storage work.
    BackendReply<std::string> subject = VerifyPlatform(issuer, token);
    if (!subject) return subject.error();
    BackendDatabase::Transaction transaction(*db_);
    std::optional<AccountRow> account;
    if (auto owner = accounts_->OwnerOf(KindOf(issuer), subject.value())) account = accounts_->Find(*owner);
    if (!account) {
      return Refuse(BackendErrorCode::AccountNotFound,
                    std::string("no account is linked to this ") + PlatformName(issuer));
    }
    BackendReply<LoginGrant> grant = CompleteLogin(*account, false, call, params);
    transaction.Commit();
    return grant;
  });
}

// The three platform logins differ only in the issuer the token is checked against and in the
// request field that carries it.
BackendReply<LoginGrant> GameBackend::LoginWithGoogleAccount(const BackendCall& call,
                                                             const LoginWithGoogleAccountRequest& request) {
  return LoginWithPlatform(call, request.TitleId, IdentityIssuer::GameServices, request.ServerAuthCode,
                           request.InfoRequestParameters);
}

BackendReply<LoginGrant> GameBackend::LoginWithGameCenter(const BackendCall& call,
                                                          const LoginWithGameCenterRequest& request) {
  return LoginWithPlatform(call, request.TitleId, IdentityIssuer::Apple, request.GameCenterId,
                           request.InfoRequestParameters);
}

BackendReply<LoginGrant> GameBackend::LoginWithFacebook(const BackendCall& call,
                                                        const LoginWithFacebookRequest& request) {
  return LoginWithPlatform(call, request.TitleId, IdentityIssuer::Social, request.AccessToken,
                           request.InfoRequestParameters);
}

// Runs under the lock, inside the caller's Guarded.
BackendReply<EmptyResult> GameBackend::Link(const BackendCall& call, IdentityKind kind, const std::string& key,
                                            bool force) {
  // Authenticates by itself, so the platform link calls rely on it. They verify their platform
  // token first, and a call with both tokens bad therefore reports the platform identity.
  BackendReply<Session> session = Authenticate(call);
  if (!session) return session.error();
  const std::string& me = session.value().playerId;
  BackendDatabase::Transaction transaction(*db_);
  std::optional<std::string> owner = accounts_->OwnerOf(kind, key);
  // Linking the same identity again succeeds and changes nothing, so a repeated request is
  // harmless. An identity without an owner is an empty optional, which never equals a player id.
  if (owner == me) return EmptyResult{};
  if (owner) {
    if (!force) {
      return kind == IdentityKind::CustomId
                 ? Refuse(BackendErrorCode::LinkedIdentifierAlreadyClaimed, "the custom id belongs to another account")
                 : Refuse(BackendErrorCode::LinkedAccountAlreadyClaimed,
                          "the platform account is linked to another account");
    }
    // With force the identity is taken from its present owner. That account remains, but can no
    // longer log in through this identity.
    accounts_->Detach(kind, key);
  }
  // An account holds one identity of a kind, so the old one has to go first. Suppose A holds x and
  // forces y, which B holds: y leaves B, x leaves A, then y joins A, all in one transaction.
  if (std::optional<std::string> current = accounts_->KeyOf(me, kind)) {
    if (!force) {
      return Refuse(BackendErrorCode::AccountAlreadyLinked,
                    "this account is already linked to another one of the kind");
    }
    accounts_->Detach(kind, *current);
  }
  accounts_->Attach(me, kind, key);
  transaction.Commit();
  return EmptyResult{};
}

BackendReply<EmptyResult> GameBackend::LinkCustomId(const BackendCall& call, const LinkCustomIdRequest& request) {
  return Guarded<EmptyResult>([&]() -> BackendReply<EmptyResult> {
    // Link authenticates again. Doing it here as well lets a call without a valid session get its
    // authentication error before any answer about the custom id.
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    if (request.CustomId.empty()) return Refuse(BackendErrorCode::InvalidParams, "the custom id is empty");
    // Player ids are public; one must never become the secret that logs in.
    if (accounts_->Exists(request.CustomId)) {
      return Refuse(BackendErrorCode::InvalidParams, "a player id cannot serve as a custom id");
    }
    return Link(call, IdentityKind::CustomId, AccountStore::IdentityKey(IdentityKind::CustomId, request.CustomId),
                request.ForceLink);
  });
}

// The three platform links turn a token into its subject and leave the rest to Link; only the
// issuer, the identity kind and the request field differ.
BackendReply<EmptyResult> GameBackend::LinkGoogleAccount(const BackendCall& call,
                                                         const LinkGoogleAccountRequest& request) {
  return Guarded<EmptyResult>([&]() -> BackendReply<EmptyResult> {
    BackendReply<std::string> subject = VerifyPlatform(IdentityIssuer::GameServices, request.ServerAuthCode);
    if (!subject) return subject.error();
    return Link(call, IdentityKind::Google, subject.value(), request.ForceLink);
  });
}

BackendReply<EmptyResult> GameBackend::LinkGameCenterAccount(const BackendCall& call,
                                                             const LinkGameCenterAccountRequest& request) {
  return Guarded<EmptyResult>([&]() -> BackendReply<EmptyResult> {
    BackendReply<std::string> subject = VerifyPlatform(IdentityIssuer::Apple, request.GameCenterId);
    if (!subject) return subject.error();
    return Link(call, IdentityKind::GameCenter, subject.value(), request.ForceLink);
  });
}

BackendReply<EmptyResult> GameBackend::LinkFacebookAccount(const BackendCall& call,
                                                           const LinkFacebookAccountRequest& request) {
  return Guarded<EmptyResult>([&]() -> BackendReply<EmptyResult> {
    BackendReply<std::string> subject = VerifyPlatform(IdentityIssuer::Social, request.AccessToken);
    if (!subject) return subject.error();
    return Link(call, IdentityKind::Facebook, subject.value(), request.ForceLink);
  });
}

BackendReply<UpdateUserTitleDisplayNameResult> GameBackend::UpdateUserTitleDisplayName(
    const BackendCall& call, const UpdateUserTitleDisplayNameRequest& request) {
  return Guarded<UpdateUserTitleDisplayNameResult>([&]() -> BackendReply<UpdateUserTitleDisplayNameResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    const std::string& name = request.DisplayName;
    // Measured in code points, not bytes: 25 characters of two bytes each make 50 bytes and still
    // pass, 26 plain letters do not.
    const std::size_t length = CodePoints(name);
    if (length == 0 || length > kMaxDisplayNameLength) {
      return Refuse(BackendErrorCode::InvalidParams,
                    "a display name has 1 to " + std::to_string(kMaxDisplayNameLength) + " characters");
    }
    const std::string lower = AsciiLower(name);
    for (const std::string& word : config_.profanityWords) {
      // Matches anywhere in the name, not just whole words: a listed "bad" also refuses "Badger".
      if (lower.find(word) != std::string::npos) {
        return Refuse(BackendErrorCode::ProfaneDisplayName, "the display name is not allowed");
      }
    }
    // Covers the checks as well as the write, so the name found free and the name stored belong to
    // one unit of work.
    BackendDatabase::Transaction transaction(*db_);
    // A named account is renamed by the game's own function, which charges
    // for it; here it may only repeat the name it has.
    std::optional<AccountRow> account = accounts_->Find(session.value().playerId);
    if (account && !account->displayName.empty() && account->displayName != name) {
      return Refuse(BackendErrorCode::NameNotAvailable, "this account already has a display name");
    }
    if (accounts_->DisplayNameTaken(name, session.value().playerId)) {
      return Refuse(BackendErrorCode::NameNotAvailable, "the display name is taken");
    }
    accounts_->SetDisplayName(session.value().playerId, name);
    transaction.Commit();
    return UpdateUserTitleDisplayNameResult{name};
  });
}

BackendReply<EmptyResult> GameBackend::UpdateAvatarUrl(const BackendCall& call, const UpdateAvatarUrlRequest& request) {
  return Guarded<EmptyResult>([&]() -> BackendReply<EmptyResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    // A single write with no check before it, so no explicit transaction is opened, unlike in the
    // renaming above.
    accounts_->SetAvatarUrl(session.value().playerId, request.ImageUrl);
    return EmptyResult{};
  });
}

BackendReply<GetPlayerProfileResult> GameBackend::GetPlayerProfile(const BackendCall& call,
                                                                   const GetPlayerProfileRequest& request) {
  return Guarded<GetPlayerProfileResult>([&]() -> BackendReply<GetPlayerProfileResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    // The id comes from the request, not from the session: a logged-in player may ask for the
    // profile of any other.
    std::optional<AccountRow> account = accounts_->Find(request.PlayerId);
    if (!account) return Refuse(BackendErrorCode::AccountNotFound, "no such player");
    // Without constraints in the request the first flag alone is set and the others keep their
    // defaults; Entries does the same for leaderboard rows.
    PlayerProfileViewConstraints constraints = request.ProfileConstraints.value_or(PlayerProfileViewConstraints{true});
    return GetPlayerProfileResult{AccountStore::Profile(*account, constraints)};
  });
}

BackendReply<GetObjectsResult> GameBackend::GetObjects(const BackendCall& call, const GetObjectsRequest& request) {
  return Guarded<GetObjectsResult>([&]() -> BackendReply<GetObjectsResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    // A player reads its own entity's objects only.
    if (request.Entity.Id != session.value().entityId ||
        (!request.Entity.Type.empty() && request.Entity.Type != kEntityType)) {
      return Refuse(BackendErrorCode::NotAuthorized, "the objects of another entity cannot be read");
    }
    GetObjectsResult result;
    // The reply carries the entity key from the session, so the type is filled in even when the
    // request left it empty.
    result.Entity = EntityKey{session.value().entityId, kEntityType};
    for (auto& [name, data] : data_->Objects(session.value().playerId)) {
      result.Objects.emplace(name, ObjectResult{name, std::move(data)});
    }
    return result;
  });
}

BackendReply<GetTitleDataResult> GameBackend::GetTitleData(const BackendCall& call,
                                                           const GetTitleDataRequest& request) {
  return Guarded<GetTitleDataResult>([&]() -> BackendReply<GetTitleDataResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    return GetTitleDataResult{data_->TitleData(request.Keys)};
  });
}

// Reads a stretch of the board and joins each row with its account. Callers have already checked
// start and count.
std::vector<PlayerLeaderboardEntry> GameBackend::Entries(
    const std::string& statistic, int32_t start, int32_t count,
    const std::optional<PlayerProfileViewConstraints>& constraints) {
  std::vector<PlayerLeaderboardEntry> entries;
  const PlayerProfileViewConstraints shown = constraints.value_or(PlayerProfileViewConstraints{true});
  for (const LeaderboardRow& row : data_->Leaderboard(statistic, start, count)) {
    std::optional<AccountRow> account = accounts_->Find(row.playerId);
    // A row whose account is gone is dropped, and the rest keep their positions. The list can
    // therefore be shorter than count and have gaps in its numbering.
    if (!account) continue;
    PlayerLeaderboardEntry entry;
    entry.Position = row.position;
    entry.PlayerId = row.playerId;
    entry.DisplayName = account->displayName;
    entry.StatValue = static_cast<int32_t>(row.value);
    entry.Profile = AccountStore::Profile(*account, shown);
    entries.push_back(std::move(entry));
  }
  return entries;
}

BackendReply<GetLeaderboardResult> GameBackend::GetLeaderboard(const BackendCall& call,
                                                               const GetLeaderboardRequest& request) {
  return Guarded<GetLeaderboardResult>([&]() -> BackendReply<GetLeaderboardResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    if (request.StatisticName.empty()) return Refuse(BackendErrorCode::InvalidParams, "the statistic name is empty");
    // Positions count from 0, so a start of 0 asks for the top of the board.
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxResultsCount || request.StartPosition < 0) {
      return Refuse(BackendErrorCode::InvalidParams, "ask for 1 to 100 entries from position 0 on");
    }
    GetLeaderboardResult result;
    result.Request = request;
    result.Leaderboard =
        Entries(request.StatisticName, request.StartPosition, request.MaxResultsCount, request.ProfileConstraints);
    return result;
  });
}

BackendReply<GetLeaderboardAroundPlayerResult> GameBackend::GetLeaderboardAroundPlayer(
    const BackendCall& call, const GetLeaderboardAroundPlayerRequest& request) {
  return Guarded<GetLeaderboardAroundPlayerResult>([&]() -> BackendReply<GetLeaderboardAroundPlayerResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    if (request.StatisticName.empty()) return Refuse(BackendErrorCode::InvalidParams, "the statistic name is empty");
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxResultsCount) {
      return Refuse(BackendErrorCode::InvalidParams, "ask for 1 to 100 entries");
    }
    GetLeaderboardAroundPlayerResult result;
    result.Request = request;
    // A player without a value has no place on the board: no entries.
    std::optional<int32_t> position = data_->PositionOf(request.StatisticName, session.value().playerId);
    // The reply still echoes the request, so the client sees success with an empty list rather
    // than an error.
    if (!position) return result;
    const int32_t count = request.MaxResultsCount;
    const int32_t total = data_->EntryCount(request.StatisticName);
    // Puts the player in the middle, then shifts the window to stay on the board. With 10 of 30
    // entries, position 28 gives 23, which is cut to 20, so 20 to 29 are shown; position 2 gives
    // 0.
    int32_t start = std::max(0, *position - count / 2);
    // On a board shorter than the window, total - count is negative: 4 entries and a count of 10
    // give -6, which the outer max lifts to 0.
    start = std::max(0, std::min(start, total - count));
    result.Leaderboard = Entries(request.StatisticName, start, count, request.ProfileConstraints);
    return result;
  });
}

// Adds one row to the call log. It opens no transaction, so the row shares the fate of the
// caller's if one is open, and stands by itself otherwise.
void GameBackend::RecordCall(const Session& session, const ExecuteFunctionRequest& request, int32_t revision,
                             const std::string& outcome) {
  Statement s = db_->Prepare(
      "INSERT INTO function_calls (player_id, function_name, revision, player_event, outcome, at_ms) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  s.BindAll(session.playerId, request.FunctionName, revision);
  // Three states are kept: true, false and not sent. Null stands for the last, and FunctionCalls
  // reads it back as an unset value.
  if (request.GeneratePlayStreamEvent) {
    s.Bind(4, *request.GeneratePlayStreamEvent ? 1 : 0);
  } else {
    s.BindNull(4);
  }
  s.Bind(5, outcome).Bind(6, NowMs());
  s.Run();
}

// Runs one server function for the caller. The handler's changes are committed only if it neither
// throws nor returns an error, and a call that got as far as the handler is recorded in both
// cases.
BackendReply<ExecuteFunctionResult> GameBackend::ExecuteFunction(const BackendCall& call,
                                                                 const ExecuteFunctionRequest& request) {
  return Guarded<ExecuteFunctionResult>([&]() -> BackendReply<ExecuteFunctionResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    // The pointer stays good for the whole call, because Register needs the mutex that is held
    // here.
    const FunctionHandler* handler = functions_.Find(request.FunctionName);
    if (!handler)
      return Refuse(BackendErrorCode::FunctionNotFound, "no function named \"" + request.FunctionName + "\"");
    const int32_t revision = functions_.liveRevision();
    // Only the live revision can run. A request may name it to be sure of what it gets; another
    // number is refused before anything happens.
    if (request.Revision && *request.Revision != revision) {
      return Refuse(BackendErrorCode::FunctionRevisionNotFound,
                    "revision " + std::to_string(*request.Revision) + " is not available");
    }
    // A missing parameter becomes JSON null, which typed functions read as an empty object so that
    // their request defaults apply.
    const JsonValue parameter = request.FunctionParameter.value_or(JsonValue());
    std::optional<FunctionOutcome> outcome;
    // After the block either failure is set, or outcome holds a success; the code below depends on
    // that when it reads outcome unchecked.
    std::optional<BackendError> failure;
    {
      // The block ends this transaction before a failure is recorded further down. Inside it, the
      // record would be dropped together with the function's changes.
      BackendDatabase::Transaction transaction(*db_);
      FunctionCallFacts facts;
      constexpr int32_t kMaxOffsetMinutes = 14 * 60;
      // The limit is 840 minutes either way: 330 is passed on, 900 is left out. An offset out of
      // range does not fail the call; the function just sees none.
      if (call.utcOffsetMinutes && *call.utcOffsetMinutes >= -kMaxOffsetMinutes &&
          *call.utcOffsetMinutes <= kMaxOffsetMinutes) {
        facts.utcOffsetMinutes = call.utcOffsetMinutes;
      }
      facts.testAccount = IsTestAccount(session.value().playerId);
      facts.verifier = &verifier_;
      facts.profanityWords = &config_.profanityWords;
      // The context refers to the stores, the currencies and the word list without owning them,
      // and lives for this block only, so a handler must not keep it.
      FunctionContext context(*accounts_, *data_, session.value().playerId, session.value().entityId,
                              request.FunctionName, request.GeneratePlayStreamEvent, revision, FromMs(NowMs()),
                              config_.currencies, facts);
      try {
        // Runs with the mutex held, so a slow function delays the other calls to this backend.
        outcome = (*handler)(context, parameter);
      } catch (const DatabaseError&) {
        // This catch has to stand before the general one. Otherwise a busy database would be
        // reported as a fault in the function, and the client would not be told to try again. Such
        // a call leaves no record.
        throw;  // storage trouble is the service's, reported by Guarded
      } catch (const std::exception& e) {
        failure = Refuse(BackendErrorCode::FunctionExecutionError,
                         "the function \"" + request.FunctionName + "\" failed: " + e.what());
      }
      // outcome is empty when the handler threw, and failure is set already; this covers the
      // handler that returned a refusal.
      if (outcome && outcome->failed()) failure = *outcome->error();
      // A refused or failed function leaves nothing behind. A call that
      // commits carries its record in the same transaction: were the record
      // written after, a busy answer could report a committed call as failed
      // and the retry would apply it twice.
      if (!failure) {
        RecordCall(session.value(), request, revision, outcome->result() ? "result" : "none");
        transaction.Commit();
      }
    }
    if (failure) {
      // The function's transaction has ended without a commit, so this row is stored alone. Should
      // the write fail, the client gets the storage error instead, and since nothing was applied,
      // a retry repeats nothing.
      RecordCall(session.value(), request, revision, "error " + std::to_string(failure->code()));
      return *failure;
    }
    ExecuteFunctionResult result;
    result.FunctionName = request.FunctionName;
    result.FunctionResult = outcome->result();
    result.Revision = revision;
    return result;
  });
}

// Compares the identity key of the player's linked custom id with those prepared in the
// constructor. An account without a custom id is never a test account.
bool GameBackend::IsTestAccount(const std::string& playerId) {
  // Spares the database lookup on each function call when no test ids are configured.
  if (testCustomIdKeys_.empty()) return false;
  std::optional<std::string> key = accounts_->KeyOf(playerId, IdentityKind::CustomId);
  return key && std::find(testCustomIdKeys_.begin(), testCustomIdKeys_.end(), *key) != testCustomIdKeys_.end();
}

// Returns a plain map, so it cannot go through Guarded: it locks by itself, and a storage failure
// looks like empty title data.
std::map<std::string, std::string> GameBackend::TitleDataSnapshot() {
  std::lock_guard lock(mutex_);
  try {
    return data_->TitleData({});
  } catch (const DatabaseError&) {
    return {};
  }
}

void GameBackend::Register(const std::string& name, FunctionHandler handler) {
  // Waits for a running call to finish, so a handler is not replaced while it executes.
  std::lock_guard lock(mutex_);
  functions_.Register(name, std::move(handler));
}

// Lists a player's recorded calls, oldest first by row id. Like the snapshot above it has no error
// channel and locks by itself.
std::vector<FunctionCallRecord> GameBackend::FunctionCalls(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  std::vector<FunctionCallRecord> out;
  try {
    Statement s = db_->Prepare(
        "SELECT function_name, revision, player_event, outcome, at_ms FROM function_calls "
        "WHERE player_id = ?1 ORDER BY id");
    s.Bind(1, playerId);
    while (s.Step()) {
      FunctionCallRecord record;
      record.playerId = playerId;
      record.functionName = s.Text(0);
      record.revision = static_cast<int32_t>(s.Int(1));
      if (!s.IsNull(2)) record.playerEvent = s.Int(2) != 0;
      record.outcome = s.Text(3);
      record.at = FromMs(s.Int(4));
      out.push_back(std::move(record));
    }
  } catch (const DatabaseError&) {
    // Drops the rows read before the failure, so a caller gets the full list or none, not a part
    // that looks complete.
    out.clear();
  }
  return out;
}

BackendReply<GetPlayerIdsFromFacebookIdsResult> GameBackend::GetPlayerIdsFromFacebookIds(
    const BackendCall& call, const GetPlayerIdsFromFacebookIdsRequest& request) {
  return Guarded<GetPlayerIdsFromFacebookIdsResult>([&]() -> BackendReply<GetPlayerIdsFromFacebookIdsResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    GetPlayerIdsFromFacebookIdsResult result;
    for (const std::string& id : request.FacebookIds) {
      // Each requested id gets an entry in request order, repeats included; an id without an
      // account has an empty player id. The ids are looked up as sent, with no attempt to read
      // them as tokens.
      result.Data.push_back({id, accounts_->OwnerOf(IdentityKind::Facebook, id).value_or("")});
    }
    return result;
  });
}

BackendReply<GetPlayerIdsFromGoogleIdsResult> GameBackend::GetPlayerIdsFromGoogleIds(
    const BackendCall& call, const GetPlayerIdsFromGoogleIdsRequest& request) {
  return Guarded<GetPlayerIdsFromGoogleIdsResult>([&]() -> BackendReply<GetPlayerIdsFromGoogleIdsResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    GetPlayerIdsFromGoogleIdsResult result;
    for (const std::string& text : request.GoogleIds) {
      std::string id = SubjectOrId(IdentityIssuer::GameServices, text);
      // The entry carries the text as sent, not the subject found in it, so the client can match
      // answers to what it asked for even when it sent a token.
      result.Data.push_back({text, accounts_->OwnerOf(IdentityKind::Google, id).value_or("")});
    }
    return result;
  });
}

BackendReply<GetPlayerIdsFromGameCenterIdsResult> GameBackend::GetPlayerIdsFromGameCenterIds(
    const BackendCall& call, const GetPlayerIdsFromGameCenterIdsRequest& request) {
  return Guarded<GetPlayerIdsFromGameCenterIdsResult>([&]() -> BackendReply<GetPlayerIdsFromGameCenterIdsResult> {
    BackendReply<Session> session = Authenticate(call);
    if (!session) return session.error();
    GetPlayerIdsFromGameCenterIdsResult result;
    for (const std::string& text : request.GameCenterIds) {
      // As with the Google ids, a signed token is reduced to its subject and a bare id is used
      // directly.
      std::string id = SubjectOrId(IdentityIssuer::Apple, text);
      result.Data.push_back({text, accounts_->OwnerOf(IdentityKind::GameCenter, id).value_or("")});
    }
    return result;
  });
}

}  // namespace platform
