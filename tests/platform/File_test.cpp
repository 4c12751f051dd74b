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

TEST(File, MissingFilesAnswerErrorsNotThrows) {
  test::TempDir dir;
  EXPECT_FALSE(File::ReadAllBytes(dir.path() / "none").ok());
  EXPECT_TRUE(File::Delete(dir.path() / "none"));
  EXPECT_FALSE(File::WriteAllText(dir.path() / "no" / "such" / "dir" / "f", "x").ok());
  EXPECT_EQ(Path::GetFileNameWithoutExtension("a/b/Table.asset.json"), "Table.asset");
}
