/*
 * Exercises the backend on a real SQLite file: reopening it, refusing a newer schema, sharing it
 * between connections and processes, and meeting a lock. A raw connection beside the backend
 * inspects the tables or holds the lock. The last test forks, lets both processes run currency
 * calls on the same file and compares what each counted as committed with what the file holds.
 * Backends and raw connections are scoped tightly, because when a connection closes matters to
 * several of these tests.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "BackendTestSupport.h"
#include "TestWorld.h"
#include "backend/BackendSchema.h"

using namespace platform;

namespace {

// Only names the file, inside a temporary directory; each test opens it itself, as often and with
// such options as it needs. The directory is declared first because the path is built from it.
class StorageTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string file = (dir.path() / "backend.sqlite3").string();
  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
};

// A second connection as another process would hold it.
struct RawConnection {
  // Sets no busy time-out, so a statement that meets a lock fails at once instead of waiting.
  explicit RawConnection(const std::string& file) { sqlite3_open(file.c_str(), &db); }
  ~RawConnection() { sqlite3_close(db); }
  // Returns the SQLite result code for the caller to compare; rows and error text are dropped.
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  sqlite3* db = nullptr;
};

TEST_F(StorageTest, TheDatabaseSurvivesARestart) {
  std::string playerId, token;
  {
    // This backend is released at the end of the block, before the file is opened again. Only the
    // player id and the token are carried over.
    auto backend = test::OpenBackend(clock, file);
    test::RegisterTestFunctions(*backend);
    test::Caller player = test::LoginCustom(*backend, "device-1");
    playerId = player.playerId;
    token = player.call.entityToken;
    ASSERT_TRUE(test::Execute(*backend, player, "TestStore", JsonValue{{"Main", JsonValue{{"level", 9}}}}));
    ASSERT_TRUE(backend->UpdateUserTitleDisplayName(player.call, {"Keeper"}));
    ASSERT_TRUE(
        backend->LinkGoogleAccount(player.call, {test::Signer().Issue(IdentityIssuer::GameServices, "g-1"), false}));
  }
  auto backend = test::OpenBackend(clock, file);
  // With the create flag off, the login can succeed only by finding the stored account, so a lost
  // database cannot pass as a new player.
  auto login = backend->LoginWithCustomId({}, {test::kTitleId, "device-1", false, test::EverythingParams()});
  ASSERT_TRUE(login) << login.error().GenerateErrorReport();
  const LoginResult& result = login.value().result;
  EXPECT_EQ(result.PlayerId, playerId);
  EXPECT_FALSE(result.NewlyCreated);
  EXPECT_EQ(result.InfoResultPayload->PlayerProfile->DisplayName, "Keeper");
  EXPECT_EQ(result.InfoResultPayload->AccountInfo->GoogleInfo->GoogleId, "g-1");
  // The token granted before the restart still opens the account.
  BackendCall before{token, ""};
  auto objects = backend->GetObjects(before, {EntityKey{result.EntityToken->Entity.Id, ""}});
  ASSERT_TRUE(objects);
  EXPECT_EQ(objects.value().Objects.at("Main").DataObject, (JsonValue{{"level", 9}}));

  // Tokens and custom ids are kept as hashes only.
  RawConnection raw(file);
  std::string stored;
  // Joins all token hashes and identities into one text for searching. If either table were empty,
  // the result would be NULL, which the callback turns into an empty string.
  sqlite3_exec(
      raw.db, "SELECT group_concat(token_hash) || group_concat(identity) FROM sessions, identities",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        // Zero tells sqlite3_exec to go on; any other value would abort the query.
        return 0;
      },
      &stored, nullptr);
  // Without this check an empty result would let the two searches below pass while proving
  // nothing.
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(token), std::string::npos);
  EXPECT_EQ(stored.find("device-1"), std::string::npos);
}

TEST_F(StorageTest, ANewerSchemaIsRefusedUntouched) {
  { ASSERT_TRUE(test::OpenBackend(clock, file)); }
  {
    RawConnection raw(file);
    ASSERT_EQ(raw.Exec(("PRAGMA user_version = " + std::to_string(BackendSchema::LatestVersion() + 1)).c_str()),
              SQLITE_OK);
  }
  // Opened directly, since here the refusal is the expected outcome and its message is examined.
  auto refused = GameBackend::Open(test::BackendOptions(clock, file));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.message().find("newer"), std::string::npos);
}

TEST_F(StorageTest, TwoBackendsShareOneFile) {
  auto first = test::OpenBackend(clock, file);
  auto second = test::OpenBackend(clock, file);
  // Functions belong to a backend object and not to the file, so they are registered on the one
  // that runs the call.
  test::RegisterTestFunctions(*second);
  test::Caller player = test::LoginCustom(*first, "device-1");
  // The other connection sees the account and the session at once.
  ASSERT_TRUE(test::Execute(*second, player, "TestStore", JsonValue{{"Main", 1}}));
  auto objects = first->GetObjects(player.call, {EntityKey{player.entityId, ""}});
  EXPECT_EQ(objects.value().Objects.at("Main").DataObject, 1);
}

TEST_F(StorageTest, ALockHeldTooLongIsACleanBusyRefusal) {
  auto options = test::BackendOptions(clock, file);
  // Keeps the wait for the lock short, so the refusal below comes after about 50 ms.
  options.busyTimeoutMs = 50;
  auto backend = GameBackend::Open(options);
  ASSERT_TRUE(backend);
  // Logs in before the lock is taken, because the read further down needs a session and a login
  // may have to write.
  test::Caller player = test::LoginCustom(**backend, "device-1");

  RawConnection other(file);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing any data.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  LoginWithCustomIdRequest create{test::kTitleId, "device-2", true, std::nullopt};
  auto busy = (*backend)->LoginWithCustomId({}, create);
  ASSERT_FALSE(busy);
  EXPECT_EQ(busy.error().Error, BackendErrorCode::ServiceUnavailable);
  // Readers go on meanwhile (write-ahead log).
  EXPECT_TRUE((*backend)->GetPlayerProfile(player.call, {player.playerId, std::nullopt}));
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  // The very same request works once the lock is gone, so the refusal left nothing in its way.
  EXPECT_TRUE((*backend)->LoginWithCustomId({}, create));
}

// Calls of one player through a backend of its own on `file` with a 1 ms
// busy time-out, each retried on "busy" until it is reported committed.
struct Tally {
  // Plain values only, because the child process sends the whole struct through a pipe as raw
  // bytes.
  int committed = 0;
  int busy = 0;
  bool broken = false;  // another failure, or the backend never opened
};

// Runs in both processes, each with its own backend. It returns after the given number of
// committed calls, or early with broken set on an error other than busy.
Tally RunTallies(std::shared_ptr<test::BackendClock> clock, const std::string& file, const test::Caller& player,
                 int calls) {
  Tally tally;
  auto options = test::BackendOptions(clock, file);
  options.busyTimeoutMs = 1;
  std::shared_ptr<GameBackend> backend;
  // Opening may meet the other process's lock as well, so it is retried a limited number of times.
  for (int attempt = 0; attempt < 10000 && !backend; ++attempt) {
    auto opened = GameBackend::Open(options);  // its title data seeding may be busy too
    if (opened) backend = *opened;
  }
  if (!backend) return Tally{0, 0, true};
  backend->functions().Register("TestTally", [](FunctionContext& c, const JsonValue&) {
    // Holding the lock a while keeps the other process waiting on it, so it
    // takes the lock the moment this call commits.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    (void)c.AddCurrency("GO", 1);
    // A run without a result is recorded with the outcome "none", which the counting query of the
    // test looks for.
    return FunctionOutcome::NoResult();
  });
  // A busy call raises only the busy count, so the loop tries again until enough calls have
  // committed.
  while (tally.committed < calls && !tally.broken) {
    auto reply = test::Execute(*backend, player, "TestTally");
    if (reply)
      ++tally.committed;
    else if (reply.error().Error == BackendErrorCode::ServiceUnavailable)
      ++tally.busy;
    else
      tally.broken = true;
  }
  return tally;
}

// Runs a query whose single parameter is the player id and returns the first column of its first
// row, or -1 when there is no row.
int64_t Number(RawConnection& raw, const std::string& sql, const std::string& playerId) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
  int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

TEST_F(StorageTest, TwoProcessesOnABusyFileApplyEachCommittedCallOnceAndNoFailedOne) {
  constexpr int kCalls = 1000;
  test::Caller players[2];
  {
    // The players are made here and the backend released before the fork, because an open SQLite
    // connection must not be carried into a child process.
    auto backend = test::OpenBackend(clock, file);
    players[0] = test::LoginCustom(*backend, "device-1");
    players[1] = test::LoginCustom(*backend, "device-2");
  }
  const std::string balance = "SELECT balance FROM currencies WHERE player_id = ?1 AND code = 'GO'";
  const std::string recorded =
      "SELECT count(*) FROM function_calls WHERE player_id = ?1 AND function_name = 'TestTally' AND outcome = 'none'";
  int64_t start[2];
  {
    RawConnection raw(file);
    // A player without a balance row reads as -1, which is raised to 0 so that the later
    // difference is exactly the amount added.
    for (int i = 0; i < 2; ++i) start[i] = std::max<int64_t>(0, Number(raw, balance, players[i].playerId));
  }

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    Tally tally = RunTallies(clock, file, players[1], kCalls);
    ssize_t written = write(pipeFds[1], &tally, sizeof tally);
    // _exit ends the child without running destructors or exit handlers, so it neither tears down
    // the fixture the parent still uses nor goes on with the remaining tests.
    _exit(written == sizeof tally ? 0 : 1);
  }
  // With the parent's write end closed, a child that dies before writing makes the read return 0
  // instead of blocking forever.
  close(pipeFds[1]);
  Tally mine = RunTallies(clock, file, players[0], kCalls);
  // Starts as broken, so a result counts as good only after the child has really sent one.
  Tally theirs{0, 0, true};
  ASSERT_EQ(read(pipeFds[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  ASSERT_FALSE(mine.broken);
  ASSERT_FALSE(theirs.broken);
  // Without at least one busy reply the processes never met on the lock, and the equal counts
  // below would say nothing about retries.
  EXPECT_GT(mine.busy + theirs.busy, 0) << "the two processes never contended";
  RawConnection raw(file);
  for (int i = 0; i < 2; ++i) {
    const Tally& tally = i == 0 ? mine : theirs;
    EXPECT_EQ(tally.committed, kCalls);
    // Applied once per committed call, never for a busy one, and recorded with it.
    EXPECT_EQ(Number(raw, balance, players[i].playerId) - start[i], kCalls) << "player " << i;
    // The call record is written with the currency change, so it must reach the same 1000; a busy
    // attempt leaves neither.
    EXPECT_EQ(Number(raw, recorded, players[i].playerId), kCalls) << "player " << i;
  }
}

}  // namespace
