/*
 * Runs FileStorage on a real temporary folder and checks the bytes it returns, the files it leaves
 * and the lines it logs. The cases cover the read limit, a full disk, a leftover draft and two
 * writers on one file.
 */
#include "backends/local/file_storage.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace dovrel {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

class FileStorageTest : public testing::Test {
 protected:
  auto fileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

  TemporaryFolder home;
  fs::path folder = home.path() / "private";
  std::vector<std::string> lines;
  // Declared last because it is built from folder and logs into lines, so both must exist before
  // it and outlive it.
  FileStorage storage{folder, [this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(FileStorageTest, ReadsWhatWasWrittenUpToTheLimit) {
  EXPECT_EQ(storage.read("record", 3), std::nullopt);
  EXPECT_TRUE(storage.write("record", "a\0bc"sv));
  EXPECT_TRUE(storage.write("record", "a\0b"sv));
  EXPECT_EQ(storage.read("record", 3), "a\0b"s);
  EXPECT_EQ(storage.read("record", 2), std::nullopt);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("too large")));
}

TEST_F(FileStorageTest, AFailedWriteLeavesTheOldFileAndAnIdenticalOneNeedsNoDisk) {
  storage.write("record", "old bytes");
  {
    const FullDisk full;
    // Equal content succeeds even on a full disk, while different content fails and leaves the old
    // bytes in place.
    EXPECT_TRUE(storage.write("record", "old bytes"));
    EXPECT_FALSE(storage.write("record", "new bytes"));
  }
  EXPECT_EQ(home.read("private/record"), "old bytes");
  EXPECT_EQ(fileCount(), 1);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot write")));
}

TEST_F(FileStorageTest, TheDraftLeftByAKillGoesWithTheNextWrite) {
  storage.write("record", "old");
  home.write("private/record.tmp", "half of a long rec");
  storage.write("record", "new");
  EXPECT_EQ(home.read("private/record"), "new");
  EXPECT_EQ(fileCount(), 1);
}

TEST_F(FileStorageTest, TwoCopiesNeverMixTheirBytes) {
  const auto keepWriting = [this](char letter) {
    FileStorage copy(folder, [](std::string_view line) { ADD_FAILURE() << line; });
    for (std::size_t size = 5000; size < 5040; ++size) {
      copy.write("record", std::string(size, letter));
      const std::string bytes = copy.read("record", 6000).value_or("");
      // Stops on a missing or short read, which also keeps front() below from being called on an
      // empty string. Each copy writes a single letter, so two letters in one read would mean
      // mixed writes.
      ASSERT_GE(bytes.size(), 5000);
      EXPECT_EQ(bytes.find_first_not_of(bytes.front()), std::string::npos);
    }
  };
  const std::jthread other(keepWriting, 'a');
  keepWriting('b');
}

}  // namespace
}  // namespace dovrel
