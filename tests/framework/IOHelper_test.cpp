/*
 * Tests saving objects to files and loading them back through IOHelper. SaveFile serialises a
 * value, and LoadFile checks the bytes against the requested type before it changes the target. A
 * load has three outcomes: an error for unreadable data, false for a missing file, and true for a
 * value that was read. Field lists given to ZCLASS tell the serialiser which members to store, and
 * Secret fields are sealed on the way. The fixture's TestWorld supplies the data directory the
 * files go to.
 */
#include "framework/save/IOHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/save/ProtectedStore.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"

namespace {

using Zindle::ePathType;
using Zindle::IOHelper;

// The underlying type is signed and one byte wide, and Boat is negative, so a round trip that
// loses the sign shows up.
enum class Kind : int8_t { None = 0, Kart = 3, Boat = -2 };

struct Part {
  std::string name;
  float weight = 0;
  friend bool operator==(const Part&, const Part&) = default;
};
ZCLASS(Part, FIELDS(name, weight))

struct Everything {
  // The fields cover one kind of stored value each: signed and unsigned integers, an enum, filled
  // and empty optionals, and nested or keyed containers. A field added here must also go into the
  // ZCLASS list and into operator==, or its round trip is not checked.
  bool flag = false;
  int64_t big = 0;
  uint8_t small = 0;
  double precise = 0;
  std::string text;
  Kind kind = Kind::None;
  std::optional<int> maybe;
  std::optional<std::string> absent;
  std::vector<Part> parts;
  std::map<std::string, int> counts;
  platform::OrderedMap<int, std::string> names;
  std::array<int, 3> triple{};
  bool operator==(const Everything& o) const {
    // Copying the map into a vector of pairs makes the order of entries part of the comparison;
    // equal entries in another order count as different.
    auto pairs = [](const platform::OrderedMap<int, std::string>& m) {
      return std::vector<std::pair<int, std::string>>(m.begin(), m.end());
    };
    return flag == o.flag && big == o.big && small == o.small && precise == o.precise && text == o.text &&
           kind == o.kind && maybe == o.maybe && absent == o.absent && parts == o.parts && counts == o.counts &&
           pairs(names) == pairs(o.names) && triple == o.triple;
  }
};
ZCLASS(Everything, FIELDS(flag, big, small, precise, text, kind, maybe, absent, parts, counts, names, triple))

Everything Sample() {
  Everything e;
  e.flag = true;
  // This is -4611686018427387909, which needs the full 64-bit range and would not survive a trip
  // through 32 bits or a double.
  e.big = -(int64_t{1} << 62) - 5;
  e.small = 255;
  e.precise = 0.1;
  // The length 10 counts the zero byte in the middle. Without it the constructor would stop there
  // and keep only "nul".
  e.text = std::string("nul\0inside", 10);
  e.kind = Kind::Boat;
  e.maybe = -7;
  e.parts = {{"wheel", 1.5f}, {"", -0.0f}};
  e.counts = {{"a", 1}, {"b", -2}};
  // 9 goes in before 1, so a loader that returned the entries sorted by key would fail the
  // comparison.
  e.names.insert_or_assign(9, "nine");
  e.names.insert_or_assign(1, "one");
  e.triple = {1, 2, 3};
  return e;
}

struct Preference {
  bool isInitialize = false;
  std::string dbClientID;
  Zindle::Secret dbSecret;
};
ZCLASS(Preference, FIELDS(isInitialize, dbClientID, dbSecret))

class IOHelperTest : public ::testing::Test {
 protected:
  test::TestWorld w;
  std::string PathOf(const std::string& name) { return (w.dataDir() / name).string(); }
};

TEST_F(IOHelperTest, BuildsFileNamesFromADirectoryAndABareName) {
  EXPECT_EQ(IOHelper::GetFileFullPath("Save", "slot"), "Save/slot.txt");
  // An empty name is accepted and leaves just the extension.
  EXPECT_EQ(IOHelper::GetFileFullPath("Save", ""), "Save/.txt");
  EXPECT_EQ(IOHelper::GetFileFullPath("Level", "Stage1"), "Level/Stage1.txt");
  EXPECT_EQ(IOHelper::GetDirectoryPath(ePathType::ResourceFont), "Level");
  EXPECT_EQ(IOHelper::GetFileFullPath(ePathType::ResourceSprite, "a"), "Level/a.txt");
  EXPECT_EQ(IOHelper::GetDirectoryPath(static_cast<ePathType>(7)), w.dataDir().string());
}

TEST_F(IOHelperTest, AnObjectReadsBackEqual) {
  const std::string path = IOHelper::GetFileFullPath(w.dataDir().string(), "everything");
  ASSERT_TRUE(IOHelper::SaveFile(path, Sample()));
  Everything loaded;
  auto result = IOHelper::LoadFile(path, loaded);
  ASSERT_TRUE(result.ok()) << result.message();
  // ok() says that no error occurred; the value inside says whether there was a file to read. Both
  // have to be checked, because a missing file is also ok.
  EXPECT_TRUE(*result);
  EXPECT_EQ(loaded, Sample());

  // The other overloads build the same path.
  int number = 0;
  ASSERT_TRUE(IOHelper::SaveFile(w.dataDir().string(), "number", 42));
  EXPECT_TRUE(*IOHelper::LoadFile(w.dataDir().string(), "number", number));
  EXPECT_EQ(number, 42);
  IOHelper::DeleteData(w.dataDir().string(), "number");
  EXPECT_FALSE(IOHelper::IsExist(PathOf("number.txt")));
}

TEST_F(IOHelperTest, AMissingFileIsFalseAndLeavesTheTargetAlone) {
  Everything target = Sample();
  auto result = IOHelper::LoadFile(PathOf("none.txt"), target);
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(*result);
  EXPECT_EQ(target, Sample());
  IOHelper::DeleteData(PathOf("none.txt"));  // nothing to delete
}

TEST_F(IOHelperTest, SavingTwiceKeepsOnlyTheSecondObject) {
  const std::string path = PathOf("twice.txt");
  ASSERT_TRUE(IOHelper::SaveFile(path, Sample()));
  ASSERT_TRUE(IOHelper::SaveFile(path, std::string("short")));
  auto bytes = platform::File::ReadAllBytes(path);
  // The second object is much shorter than the first. Equality with its own serialised bytes
  // proves that no tail of the first one is left in the file.
  EXPECT_EQ(*bytes, *Zindle::BinaryFormatter::Serialize(std::string("short")));
  std::string text;
  EXPECT_TRUE(*IOHelper::LoadFile(path, text));
  EXPECT_EQ(text, "short");
}

TEST_F(IOHelperTest, DamagedBytesOrAnotherTypeAreErrorsAndTheTargetIsUntouched) {
  const auto good = *Zindle::BinaryFormatter::Serialize(Sample());
  // Every cut, and a byte too many.
  for (std::size_t size = 0; size <= good.size(); ++size) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    // At the last size nothing is cut off, so one byte is appended instead: data after a complete
    // object is an error just like data that ends early.
    if (size == good.size()) bytes.push_back(0);
    EXPECT_FALSE(Zindle::BinaryFormatter::Deserialize<Everything>(bytes).ok()) << size;
  }
  const std::string path = PathOf("damaged.txt");
  ASSERT_TRUE(platform::File::WriteAllBytes(path, {good.begin(), good.end() - 1}));
  Everything target;
  target.text = "kept";
  EXPECT_FALSE(IOHelper::LoadFile(path, target).ok());
  EXPECT_EQ(target.text, "kept");

  // A list claiming far more items than the file holds.
  std::vector<uint8_t> huge = *Zindle::BinaryFormatter::Serialize(std::vector<int>{});
  // An empty list ends with its item count, so replacing this byte changes the count and leaves
  // the header alone. The ASSERT stops the test if the layout no longer ends that way.
  ASSERT_EQ(huge.back(), 0);  // the item count
  huge.back() = 0x80;
  huge.insert(huge.end(), {0x80, 0x80, 0x80, 0x80, 0x01});
  ASSERT_TRUE(platform::File::WriteAllBytes(path, huge));
  std::vector<int> list;
  EXPECT_FALSE(IOHelper::LoadFile(path, list).ok());

  ASSERT_TRUE(IOHelper::SaveFile(path, 5));
  Everything other;
  auto wrongType = IOHelper::LoadFile(path, other);
  ASSERT_FALSE(wrongType.ok());
  EXPECT_NE(wrongType.message().find("not a Everything"), std::string::npos) << wrongType.message();
  int64_t wider = 0;
  // The file holds an int, and a wider integer type is still another type: the stored value is not
  // converted.
  EXPECT_FALSE(IOHelper::LoadFile(path, wider).ok());
}

TEST_F(IOHelperTest, SecretsAreSealedInTheFile) {
  const std::string path = PathOf("ZindleSetting.txt");
  Preference preference{true, "123456789012-client", {"s3cretValueOf24Letters00"}};
  ASSERT_TRUE(IOHelper::SaveFile(path, preference));
  std::string raw = *platform::File::ReadAllText(path);
  EXPECT_EQ(raw.find("s3cretValueOf24Letters00"), std::string::npos);
  // Only the Secret field is sealed. The client ID is a plain string and stays readable in the
  // file.
  EXPECT_NE(raw.find("123456789012-client"), std::string::npos);

  Preference loaded;
  ASSERT_TRUE(*IOHelper::LoadFile(path, loaded));
  EXPECT_EQ(loaded.dbSecret.value, "s3cretValueOf24Letters00");
  EXPECT_TRUE(loaded.isInitialize);

  // Without its key the secret cannot be read back: an error, not clear text.
  platform::File::Delete(Zindle::ProtectedStore::KeyPath());
  Preference again;
  EXPECT_FALSE(IOHelper::LoadFile(path, again).ok());
  EXPECT_TRUE(again.dbSecret.empty());
}

}  // namespace
