#include <gtest/gtest.h>
#include <sqlite3.h>

#include "BackendTestSupport.h"
#include "TestWorld.h"
#include "backend/BackendSchema.h"

using namespace platform;

namespace {

class StorageTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string file = (dir.path() / "backend.sqlite3").string();
  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
};

// A second connection as another process would hold it.
struct RawConnection {
  explicit RawConnection(const std::string& file) { sqlite3_open(file.c_str(), &db); }
  ~RawConnection() { sqlite3_close(db); }
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  sqlite3* db = nullptr;
};

TEST_F(StorageTest, TheDatabaseSurvivesARestart) {
  std::string playerId, token;
  {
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
  sqlite3_exec(
      raw.db, "SELECT group_concat(token_hash) || group_concat(identity) FROM sessions, identities",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &stored, nullptr);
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
  auto refused = GameBackend::Open(test::BackendOptions(clock, file));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.message().find("newer"), std::string::npos);
}

TEST_F(StorageTest, TwoBackendsShareOneFile) {
  auto first = test::OpenBackend(clock, file);
  auto second = test::OpenBackend(clock, file);
  test::RegisterTestFunctions(*second);
  test::Caller player = test::LoginCustom(*first, "device-1");
  // The other connection sees the account and the session at once.
  ASSERT_TRUE(test::Execute(*second, player, "TestStore", JsonValue{{"Main", 1}}));
  auto objects = first->GetObjects(player.call, {EntityKey{player.entityId, ""}});
  EXPECT_EQ(objects.value().Objects.at("Main").DataObject, 1);
}

TEST_F(StorageTest, ALockHeldTooLongIsACleanBusyRefusal) {
  auto options = test::BackendOptions(clock, file);
  options.busyTimeoutMs = 50;
  auto backend = GameBackend::Open(options);
  ASSERT_TRUE(backend);
  test::Caller player = test::LoginCustom(**backend, "device-1");

  RawConnection other(file);
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  LoginWithCustomIdRequest create{test::kTitleId, "device-2", true, std::nullopt};
  auto busy = (*backend)->LoginWithCustomId({}, create);
  ASSERT_FALSE(busy);
  EXPECT_EQ(busy.error().Error, BackendErrorCode::ServiceUnavailable);
  // Readers go on meanwhile (write-ahead log).
  EXPECT_TRUE((*backend)->GetPlayerProfile(player.call, {player.playerId, std::nullopt}));
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  EXPECT_TRUE((*backend)->LoginWithCustomId({}, create));
}

}  // namespace
