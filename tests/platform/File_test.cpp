#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/core/File.h"

using namespace platform;

TEST(File, WriteAtStartKeepsTheTailWhileWriteAllTruncates) {
  test::TempDir dir;
  auto path = dir.path() / "save";
  ASSERT_TRUE(File::WriteAllText(path, "long old content").ok());
  ASSERT_TRUE(File::WriteAtStart(path, {'n', 'e', 'w'}).ok());
  EXPECT_EQ(File::ReadAllText(path).value(), "newg old content");
  ASSERT_TRUE(File::ReplaceAtomically(path, {'x'}).ok());
  EXPECT_EQ(File::ReadAllText(path).value(), "x");
  EXPECT_FALSE(File::Exists(dir.path() / "save.tmp"));
  ASSERT_TRUE(File::WriteAtStart(dir.path() / "fresh", {'a'}).ok());
  EXPECT_EQ(File::ReadAllText(dir.path() / "fresh").value(), "a");
}

TEST(File, AReplaceStartsAFreshTemporaryFileAndLeavesNoneBehindEvenWhenItFails) {
  test::TempDir dir;
  // A folder in the way: the new bytes are written but cannot be moved there.
  auto blocked = dir.path() / "blocked";
  ASSERT_TRUE(Directory::Create(blocked / "inside").ok());
  EXPECT_FALSE(File::ReplaceAtomically(blocked, {'x'}).ok());
  EXPECT_TRUE(Directory::Exists(blocked / "inside"));
  EXPECT_FALSE(File::Exists(dir.path() / "blocked.tmp"));
  // No folder to write into at all.
  EXPECT_FALSE(File::ReplaceAtomically(dir.path() / "none" / "save", {'x'}).ok());
  EXPECT_EQ(Directory::GetFiles(dir.path()).size(), 0u);
  // A temporary file left by an earlier crash is written over, not into.
  ASSERT_TRUE(File::WriteAllText(dir.path() / "save.tmp", "stale and long").ok());
  ASSERT_TRUE(File::ReplaceAtomically(dir.path() / "save", {'x'}).ok());
  EXPECT_EQ(File::ReadAllText(dir.path() / "save").value(), "x");
  EXPECT_FALSE(File::Exists(dir.path() / "save.tmp"));
  // An empty replacement is a real, empty file.
  ASSERT_TRUE(File::WriteAllText(dir.path() / "save", "old").ok());
  ASSERT_TRUE(File::ReplaceAtomically(dir.path() / "save", {}).ok());
  EXPECT_EQ(File::ReadAllText(dir.path() / "save").value(), "");
}

TEST(File, MissingFilesAnswerErrorsNotThrows) {
  test::TempDir dir;
  EXPECT_FALSE(File::ReadAllBytes(dir.path() / "none").ok());
  EXPECT_TRUE(File::Delete(dir.path() / "none"));
  EXPECT_FALSE(File::WriteAllText(dir.path() / "no" / "such" / "dir" / "f", "x").ok());
  EXPECT_EQ(Path::GetFileNameWithoutExtension("a/b/Table.asset.json"), "Table.asset");
}
