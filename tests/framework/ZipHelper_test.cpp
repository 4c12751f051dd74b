/*
 * Packs and unpacks real archives in a temporary folder, then checks both the returned result and
 * what is left on disk. Archives with unusual entry names or damaged data are made with libzip
 * directly, so that UnZip is tested apart from Zip. Failures are expected as results with a
 * message, and the files on disk show how far unpacking got.
 */
#include "framework/save/ZipHelper.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "platform/core/File.h"

namespace {

namespace fs = std::filesystem;
using Zindle::ZipHelper;

// An archive with exactly these entries (names taken as given).
void MakeArchive(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  // ZIP_TRUNCATE discards an existing archive, so tests can build a new one under the same name.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, text] : entries) {
    // The final 0 tells libzip not to free the buffer. It keeps only the pointer, so the entries
    // must stay alive until zip_close.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  // libzip writes the archive here, so an error in the data or the path may show up only now.
  ASSERT_EQ(zip_close(archive), 0);
}

// A file that cannot be read gives "<missing>", so a comparison fails with a readable text.
std::string Read(const fs::path& file) { return platform::File::ReadAllText(file).value_or("<missing>"); }

class ZipHelperTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  fs::path At(const std::string& name) { return dir.path() / name; }
};

TEST_F(ZipHelperTest, PacksTheFilesOfAFolderAndUnpacksThem) {
  fs::create_directories(At("src/sub"));
  ASSERT_TRUE(platform::File::WriteAllText(At("src/a.txt"), "alpha"));
  // The length is given because the data starts with a zero byte, which would end a plain C string
  // at once.
  ASSERT_TRUE(platform::File::WriteAllText(At("src/b.bin"), std::string("\0\1\2", 3)));
  ASSERT_TRUE(platform::File::WriteAllText(At("src/sub/deep.txt"), "not packed"));
  auto zipped = ZipHelper::Zip(At("out.zip").string(), At("src").string());
  ASSERT_TRUE(zipped.ok()) << zipped.message();

  auto unzipped = ZipHelper::UnZip(At("out.zip").string(), At("dst").string());
  ASSERT_TRUE(unzipped.ok()) << unzipped.message();
  EXPECT_EQ(Read(At("dst/a.txt")), "alpha");
  EXPECT_EQ(Read(At("dst/b.bin")), std::string("\0\1\2", 3));
  // Zip takes only the files directly in the folder and leaves out subfolders with their content.
  EXPECT_FALSE(fs::exists(At("dst/sub")));
}

TEST_F(ZipHelperTest, UnpacksFoldersInsideTheTarget) {
  // "dir/" is an entry for a folder. "a/../y.txt" contains dots but resolves to y.txt inside the
  // target, so it must be accepted.
  MakeArchive(At("in.zip"), {{"dir/", ""}, {"dir/x.txt", "x"}, {"a/../y.txt", "y"}});
  ASSERT_TRUE(ZipHelper::UnZip(At("in.zip").string(), At("dst").string()).ok());
  EXPECT_EQ(Read(At("dst/dir/x.txt")), "x");
  EXPECT_EQ(Read(At("dst/y.txt")), "y");
}

TEST_F(ZipHelperTest, RefusesEntriesThatLeaveTheTargetAndWritesNothing) {
  // Relative, absolute and bare parent names. "a/../../x" goes down one level and up two, so it
  // ends beside the target, not in it.
  for (const char* bad : {"../x", "/tmp/zindle-zip-abs", "a/../../x", "sub/../../x", "..", "../"}) {
    const fs::path archive = At("bad.zip");
    // The harmless entry comes first, so its absence afterwards shows that the names are checked
    // before anything is written.
    MakeArchive(archive, {{"fine.txt", "fine"}, {bad, "evil"}});
    // The target lies one level down, so "../x" would land at dst/x, still within the test's
    // folder, where it can be looked for.
    auto result = ZipHelper::UnZip(archive.string(), At("dst/inner").string());
    ASSERT_FALSE(result.ok()) << bad;
    EXPECT_NE(result.message().find("refused"), std::string::npos) << result.message();
    EXPECT_FALSE(fs::exists(At("dst/x"))) << bad;
    EXPECT_FALSE(fs::exists(At("dst/inner/fine.txt"))) << bad;
    EXPECT_FALSE(fs::exists("/tmp/zindle-zip-abs"));
  }
}

TEST_F(ZipHelperTest, RefusesToWriteThroughALinkLeadingOutside) {
  fs::create_directories(At("dst"));
  fs::create_directories(At("outside"));
  // The entry names below are plain; what leads outside is a link already on disk, so checking
  // names alone would not stop the write.
  fs::create_directory_symlink(At("outside"), At("dst/link"));
  ASSERT_TRUE(platform::File::WriteAllText(At("outside/target.txt"), "original"));
  fs::create_symlink(At("outside/target.txt"), At("dst/file.txt"));

  MakeArchive(At("in.zip"), {{"link/x.txt", "evil"}});
  EXPECT_FALSE(ZipHelper::UnZip(At("in.zip").string(), At("dst").string()).ok());
  EXPECT_FALSE(fs::exists(At("outside/x.txt")));

  // Here the link is the file itself: opening dst/file.txt for writing would overwrite the target
  // of the link.
  MakeArchive(At("in.zip"), {{"file.txt", "evil"}});
  EXPECT_FALSE(ZipHelper::UnZip(At("in.zip").string(), At("dst").string()).ok());
  EXPECT_EQ(Read(At("outside/target.txt")), "original");
}

TEST_F(ZipHelperTest, UnpackingStopsAtTheCapAndRemovesTheEntryItStoppedIn) {
  // A megabyte of zeros packs down to very little, so the size of the archive says nothing about
  // the size of its output.
  MakeArchive(At("in.zip"), {{"a.txt", "small"}, {"big.bin", std::string(1 << 20, '\0')}, {"z.txt", "after"}});
  auto capped = ZipHelper::UnZip(At("in.zip").string(), At("dst").string(), 100 * 1024);
  ASSERT_FALSE(capped.ok());
  EXPECT_NE(capped.message().find("refused big.bin: unpacking would pass 102400 bytes"), std::string::npos)
      << capped.message();
  // Entries finished before the cap was hit stay; the one in progress is removed and later ones
  // are not started. A failed UnZip can therefore leave files behind.
  EXPECT_EQ(Read(At("dst/a.txt")), "small");
  EXPECT_FALSE(fs::exists(At("dst/big.bin")));
  EXPECT_FALSE(fs::exists(At("dst/z.txt")));
  // The cap counts what is written, not what the archive claims.
  EXPECT_TRUE(ZipHelper::UnZip(At("in.zip").string(), At("all").string(), (1 << 20) + 10).ok());
  // The entries come to 5 + 1048576 + 5 = 1048586 bytes, which is exactly the cap given, so
  // reaching the cap is allowed and only passing it is refused.
  EXPECT_EQ(fs::file_size(At("all/big.bin")), 1u << 20);
}

TEST_F(ZipHelperTest, AnEntryThatFailsItsChecksumIsRemoved) {
  const std::string text(4096, 'q');
  {
    int code = 0;
    zip_t* archive = zip_open(At("in.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    zip_int64_t index = zip_file_add(archive, "stored.txt", source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // Stored without compression, the text sits in the archive byte for byte, so it can be found
    // and altered below.
    ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }
  std::string bytes = Read(At("in.zip"));
  size_t at = bytes.find(text);
  ASSERT_NE(at, std::string::npos);
  bytes[at + 2000] = 'x';  // the stored data no longer matches its checksum
  // Only one byte of data differs and the length is the same, so the archive still opens and the
  // mismatch appears only when the entry is read.
  ASSERT_TRUE(platform::File::WriteAllText(At("in.zip"), bytes));
  auto result = ZipHelper::UnZip(At("in.zip").string(), At("dst").string());
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.message().find("stored.txt"), std::string::npos) << result.message();
  EXPECT_FALSE(fs::exists(At("dst/stored.txt")));
}

TEST_F(ZipHelperTest, ArchiverFailuresReachTheCaller) {
  EXPECT_FALSE(ZipHelper::UnZip(At("missing.zip").string(), At("dst").string()).ok());
  ASSERT_TRUE(platform::File::WriteAllText(At("junk.zip"), "not an archive"));
  EXPECT_FALSE(ZipHelper::UnZip(At("junk.zip").string(), At("dst").string()).ok());
  EXPECT_FALSE(ZipHelper::Zip(At("out.zip").string(), At("no-such-folder").string()).ok());
  // The source folder is valid this time, so only the missing output folder can make the last call
  // fail.
  fs::create_directories(At("src"));
  ASSERT_TRUE(platform::File::WriteAllText(At("src/a.txt"), "a"));
  EXPECT_FALSE(ZipHelper::Zip(At("no-folder/out.zip").string(), At("src").string()).ok());
}

}  // namespace
