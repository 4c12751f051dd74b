/*
 * Pins down the byte layout of a save file and the life cycle around it, with files written in the
 * data directory of the fixture's TestWorld. Open or Init binds a LocalSave to a name and a
 * version; Save and SaveFile then write the version text and the JSON text, each behind its
 * length. Open returns true when a file of the same version with readable JSON is there, and
 * deletes one that fails that check. The tests look at the result through the static loaders,
 * through a second LocalSave, or as raw bytes.
 */
#include "framework/save/LocalSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/Class.h"
#include "platform/core/File.h"

namespace {

using Zindle::LocalSave;

constexpr const char* kVersion = "20210901_0003";  // 13 characters

struct Record {
  int level = 0;
  std::string name;
  std::vector<int> items;
};
ZCLASS(Record, FIELDS(level, name, items))

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class LocalSaveTest : public ::testing::Test {
 protected:
  test::TestWorld w;
  std::string PathOf(const std::string& name) { return (w.dataDir() / name).string(); }
  // Dereferences the read result without a check, so the file must exist when this is called.
  std::string FileBytes(const std::string& name) { return *platform::File::ReadAllText(PathOf(name)); }
};

TEST_F(LocalSaveTest, StoredBytesAreTwoLengthPrefixedTexts) {
  LocalSave save;
  EXPECT_FALSE(save.Open("UserDatas", kVersion, false));
  EXPECT_EQ(save.fullPath(), w.dataDir().string() + "/UserDatas");

  // The wrapper {"text":""} takes 9 + 2 = 11 characters, so 289 letters bring the text to 300,
  // long enough for a two-byte length.
  std::string json = "{\"text\":\"" + std::string(300 - 11, 'a') + "\"}";
  ASSERT_EQ(json.size(), 300u);
  ASSERT_TRUE(save.SaveFile(json));

  // Lengths are stored low seven bits first, with the top bit set while more follow. The version's
  // 13 fits one byte, 0x0D. 300 is 2 * 128 + 44: 44 is 0x2C, with the top bit 0xAC, then comes
  // 0x02.
  EXPECT_EQ(FileBytes("UserDatas"), "\x0D" + std::string(kVersion) + "\xAC\x02" + json);
  EXPECT_EQ(LocalSave::LoadVersion(save.fullPath()), kVersion);
  EXPECT_EQ(LocalSave::LoadData(save.fullPath()), json);
}

TEST_F(LocalSaveTest, LengthPrefixGrowsBySevenBitGroups) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // The values sit on the edges: 127 is the last length that fits one byte, 128 the first that
  // needs two, 16384 (128 * 128) the first that needs three. The zero case uses std::string(1,
  // '\0') because a "\0" literal would convert to an empty string.
  const Case cases[] = {
      {0, std::string(1, '\0')}, {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {16384, "\x80\x80\x01"}};
  for (const Case& c : cases) {
    LocalSave save;
    // An empty version still writes its length, the single zero byte ahead of each prefix.
    save.Init("prefix", "", false);
    std::string data(c.length, 'x');
    ASSERT_TRUE(save.SaveFile(data));
    EXPECT_EQ(FileBytes("prefix"), std::string(1, '\0') + c.prefix + data) << c.length;
    EXPECT_EQ(LocalSave::LoadData(save.fullPath()), data) << c.length;
  }
}

TEST_F(LocalSaveTest, SaveWritesThePrettyJsonAndLoadReadsItBack) {
  LocalSave save;
  EXPECT_FALSE(save.Open("UserDatas", kVersion, false));
  EXPECT_FALSE(save.IsFileExist());  // Open creates nothing
  Record record{7, "kart", {1, 2, 3}};
  ASSERT_TRUE(save.Save(record));
  EXPECT_EQ(LocalSave::LoadData(save.fullPath()), platform::ToJson(record, true));

  LocalSave again;
  ASSERT_TRUE(again.Open("UserDatas", kVersion, false));
  auto loaded = again.Load<Record>();
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(loaded->level, 7);
  EXPECT_EQ(loaded->name, "kart");
  EXPECT_EQ(loaded->items, (std::vector<int>{1, 2, 3}));
}

TEST_F(LocalSaveTest, AShorterSaveOverALongerOneLoadsTheNewJsonExactly) {
  LocalSave save;
  save.Init("UserDatas", kVersion, false);
  ASSERT_TRUE(save.Save(Record{1, std::string(500, 'n'), {1, 2, 3, 4, 5, 6}}));
  ASSERT_TRUE(save.Save(Record{2, "s", {}}));
  EXPECT_EQ(LocalSave::LoadData(save.fullPath()), platform::ToJson(Record{2, "s", {}}, true));
  LocalSave again;
  ASSERT_TRUE(again.Open("UserDatas", kVersion, false));
  EXPECT_EQ(again.Load<Record>()->name, "s");

  // Byte for byte what a first save of it writes: nothing of the longer one is left.
  LocalSave fresh;
  fresh.Init("Fresh", kVersion, false);
  ASSERT_TRUE(fresh.Save(Record{2, "s", {}}));
  EXPECT_EQ(FileBytes("UserDatas"), FileBytes("Fresh"));
  // And no temporary file stays beside them.
  std::vector<std::string> names;
  for (const auto& file : platform::Directory::GetFiles(w.dataDir())) names.push_back(file.filename().string());
  // Sorted before comparing, so the test does not depend on the directory's listing order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Fresh", "UserDatas"}));
}

TEST_F(LocalSaveTest, AReaderOfTheOldSaveReadsItWholeWhileANewOneReplacesIt) {
  LocalSave save;
  save.Init("UserDatas", kVersion, false);
  // Far larger than the 100 bytes read first, so most of the file is still unread when the next
  // save comes.
  ASSERT_TRUE(save.Save(Record{1, std::string(64 * 1024, 'o'), {1, 2, 3}}));
  const std::string before = FileBytes("UserDatas");
  // A reader part-way through the file when the save comes.
  int fd = ::open(save.fullPath().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string seen(100, '\0');
  ASSERT_EQ(::read(fd, seen.data(), seen.size()), 100);
  // The open descriptor keeps showing the old content if the save puts a new file under the name;
  // writing into the old file would show up in the remaining reads.
  ASSERT_TRUE(save.Save(Record{2, std::string(1000, 'n'), {}}));
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) seen.append(chunk, static_cast<std::size_t>(n));
  ::close(fd);
  EXPECT_EQ(seen.size(), before.size());
  EXPECT_TRUE(seen == before) << "the reader saw a mix of two saves";
  // A reader that opens after it sees the new save whole.
  LocalSave fresh;
  fresh.Init("Fresh", kVersion, false);
  ASSERT_TRUE(fresh.Save(Record{2, std::string(1000, 'n'), {}}));
  EXPECT_TRUE(FileBytes("UserDatas") == FileBytes("Fresh"));
}

TEST_F(LocalSaveTest, ReadersStopAfterTheJsonText) {
  // What an in-place writer leaves: the old save's tail behind the new JSON.
  std::vector<uint8_t> longer{0x01, 'v', 0x0A};
  for (char c : std::string("{\"a\":1234}")) longer.push_back(static_cast<uint8_t>(c));
  ASSERT_TRUE(platform::File::WriteAllBytes(PathOf("old"), longer));
  // Overwrites the first 5 of 13 bytes and leaves a":1234} behind them. The new length 2 must end
  // the read at {}, and Open must accept the file despite the tail.
  ASSERT_TRUE(platform::File::WriteAtStart(PathOf("old"), {0x01, 'v', 0x02, '{', '}'}));
  EXPECT_EQ(LocalSave::LoadData(PathOf("old")), "{}");
  LocalSave save;
  EXPECT_TRUE(save.Open("old", "v", false));
}

TEST_F(LocalSaveTest, AVersionMismatchDeletesTheFile) {
  LocalSave old;
  old.Init("UserDatas", "20200101_0001", false);
  ASSERT_TRUE(old.Save(Record{}));
  LocalSave save;
  EXPECT_FALSE(save.Open("UserDatas", kVersion, false));
  EXPECT_FALSE(platform::File::Exists(PathOf("UserDatas")));
  // Exact characters: a prefix or a case change is another version.
  for (const char* stored : {"20210901_000", "20210901_0003 ", ""}) {
    // Three near misses: one character short, one trailing space, and no version at all. Each pass
    // saves again because the Open before it deleted the file.
    old.Init("UserDatas", stored, false);
    ASSERT_TRUE(old.Save(Record{}));
    EXPECT_FALSE(save.Open("UserDatas", kVersion, false)) << stored;
    EXPECT_FALSE(save.IsFileExist()) << stored;
  }
}

TEST_F(LocalSaveTest, ACutOrGarbageFileIsThrownAwayByOpen) {
  std::vector<uint8_t> good{0x01, 'v', 0x02, '{', '}'};
  // The entry with length 0x03 has the right length for its text, so its refusal shows that Open
  // parses the JSON as well as checking the lengths.
  const std::vector<std::vector<uint8_t>> damaged = {
      {},                                                    // empty
      {0x01, 'v'},                                           // no JSON field
      {0x01, 'v', 0x05, '{', '}'},                           // JSON length past the end
      {0x01, 'v', 0x80},                                     // prefix cut
      {0x01, 'v', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, '{'},  // prefix past 32 bits
      Bytes("\x01v\x03{\"a"),                                // JSON that does not parse
      {0x09, 'v'},                                           // version length past the end
  };
  platform::LogCapture capture;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    ASSERT_TRUE(platform::File::WriteAllBytes(PathOf("save"), damaged[i]));
    LocalSave save;
    EXPECT_FALSE(save.Open("save", "v", false)) << i;
    EXPECT_FALSE(save.IsFileExist()) << i;
    EXPECT_EQ(LocalSave::LoadData(PathOf("save")), "") << i;
  }
  // The intact form is accepted under the same name and version, so the refusals above come from
  // the damage.
  ASSERT_TRUE(platform::File::WriteAllBytes(PathOf("save"), good));
  LocalSave save;
  EXPECT_TRUE(save.Open("save", "v", false));
}

TEST_F(LocalSaveTest, MissingFilesReadEmptyAndCreateNothing) {
  EXPECT_EQ(LocalSave::LoadData(PathOf("none")), "");
  EXPECT_EQ(LocalSave::LoadVersion(PathOf("none")), "");
  EXPECT_FALSE(platform::File::Exists(PathOf("none")));
  LocalSave save;
  EXPECT_FALSE(save.Open("none", kVersion, false));
  EXPECT_FALSE(save.Load<Record>().ok());
  LocalSave::DeleteFile(PathOf("none"));  // nothing to delete: nothing happens
  EXPECT_FALSE(platform::File::Exists(PathOf("none")));
}

TEST_F(LocalSaveTest, EncryptionFlagGoesThroughTheOverridableHooks) {
  // Counts the calls and passes them on to the base, so the record still makes the round trip
  // through the file.
  struct Hooked : LocalSave {
    int saves = 0, loads = 0;
    platform::Result<void> SaveEncrypt(std::string_view json) override {
      ++saves;
      return LocalSave::SaveEncrypt(json);
    }
    std::string LoadDecrypt() override {
      ++loads;
      return LocalSave::LoadDecrypt();
    }
  };
  Hooked save;
  // The third argument true sends Save through SaveEncrypt and Load through LoadDecrypt, once
  // each.
  EXPECT_FALSE(save.Open("enc", kVersion, true));
  ASSERT_TRUE(save.Save(Record{3, "x", {}}));
  EXPECT_EQ(save.Load<Record>()->level, 3);
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(save.loads, 1);
}

}  // namespace
