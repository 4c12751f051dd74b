/*
 * Seals strings with ProtectedStore, opens them again, and checks that damaged input, a foreign
 * key or a missing key gives an error rather than text. The key is a file in the world's data
 * directory, so each TestWorld has a key of its own and sealed text opens only in the world that
 * made it. The last two tests take the same path through JSON, where a Secret field is sealed on
 * writing and opened on reading.
 */
#include "framework/save/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "TestWorld.h"
#include "framework/save/Secret.h"
#include "platform/core/Class.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"

namespace {

using Zindle::ProtectedStore;

struct Tokens {
  Zindle::Secret refreshToken;
};
// Registers the field with the JSON code; ToJson and FromJson work from this list.
ZCLASS(Tokens, FIELDS(refreshToken))

TEST(ProtectedStoreTest, SealsWithAnOwnerOnlyKeyAndOpensAgain) {
  test::TestWorld w;
  auto sealed = ProtectedStore::Protect("client-secret-24-letters");
  ASSERT_TRUE(sealed.ok()) << sealed.message();
  EXPECT_TRUE(ProtectedStore::IsProtected(*sealed));
  EXPECT_EQ(sealed->find("client-secret"), std::string::npos);
  EXPECT_NE(*ProtectedStore::Protect("client-secret-24-letters"), *sealed);  // a fresh nonce each time
  EXPECT_EQ(*ProtectedStore::Unprotect(*sealed), "client-secret-24-letters");
  EXPECT_EQ(*ProtectedStore::Unprotect(*ProtectedStore::Protect("")), "");

  struct stat info {};
  ASSERT_EQ(::stat(ProtectedStore::KeyPath().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
}

TEST(ProtectedStoreTest, AChangedByteOrAnotherKeyDoesNotOpen) {
  std::string sealed;
  {
    test::TestWorld w;
    sealed = *ProtectedStore::Protect("refresh-token");
    // Tries a place shortly after the prefix, one in the middle and one near the end, so damage is
    // noticed wherever it falls.
    for (std::size_t at : {ProtectedStore::TEXT_PREFIX.size() + 8, sealed.size() / 2, sealed.size() - 3}) {
      std::string changed = sealed;
      // An 'A' becomes 'B' and anything else becomes 'A', so the text is sure to differ.
      changed[at] = changed[at] == 'A' ? 'B' : 'A';
      EXPECT_FALSE(ProtectedStore::Unprotect(changed).ok()) << at;
    }
    EXPECT_FALSE(ProtectedStore::Unprotect("zps1:").ok());
    EXPECT_FALSE(ProtectedStore::Unprotect("refresh-token").ok());
    EXPECT_FALSE(ProtectedStore::UnprotectBytes({'Z', 'P', 'S', '1'}).ok());
  }
  test::TestWorld other;  // another data directory, another key
  EXPECT_FALSE(ProtectedStore::Unprotect(sealed).ok());
}

TEST(ProtectedStoreTest, SecretFieldsAreSealedInJsonAndClearOnesStillRead) {
  test::TestWorld w;
  std::string json = platform::ToJson(Tokens{{"r-token"}});
  EXPECT_EQ(json.find("r-token"), std::string::npos);
  auto back = platform::FromJson<Tokens>(json);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->refreshToken.value, "r-token");

  EXPECT_EQ(platform::FromJson<Tokens>(R"({"refreshToken":"written-in-clear"})")->refreshToken.value,
            "written-in-clear");
  EXPECT_TRUE(platform::FromJson<Tokens>(R"({"refreshToken":null})")->refreshToken.empty());
  // Text with the sealed prefix that can't be opened is an error; it must not pass as a value
  // written in clear.
  EXPECT_FALSE(platform::FromJson<Tokens>(R"({"refreshToken":"zps1:AAAA"})").ok());
  EXPECT_FALSE(platform::FromJson<Tokens>(R"({"refreshToken":5})").ok());
}

TEST(ProtectedStoreTest, ASecretThatCannotBeSealedIsNotWritten) {
  test::TestWorld w;
  // The key's place is taken by a folder: no key can be made.
  std::filesystem::create_directories(ProtectedStore::KeyPath());
  EXPECT_FALSE(ProtectedStore::Protect("x").ok());
  platform::LogCapture capture;
  std::string json = platform::ToJson(Tokens{{"never-in-clear"}});
  // A failed seal writes null, so the secret is lost from the file rather than stored readable,
  // and the log tells of it without showing the value.
  EXPECT_EQ(json, R"({"refreshToken":null})");
  EXPECT_EQ(capture.Count(platform::LogType::Error, "never-in-clear"), 0);
  EXPECT_EQ(capture.Count(platform::LogType::Error, "secret was not stored"), 1);
}

}  // namespace
