/*
 * Checks that readFile returns a file's exact bytes, and an empty optional where there is no
 * readable file. Each test works in its own temporary folder, made before it and removed after it;
 * write() puts a case's bytes there and returns the path to read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/FileRead.h"

namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests running in parallel out of each other's folders.
    dir = fs::temp_directory_path() /
          ("trukko_file_read_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  fs::path dir;
};

TEST_F(FileReadTest, GivesEveryByteOfAFile) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string big(300 * 1024, 'x');
  // Varied bytes at spaced offsets (0, 253, 250 at 0, 4093, 8186) make a misplaced block show.
  for (size_t i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>(i % 256);
  const Case cases[] = {
      {"empty", ""},
      {"text", "<svg width=\"10\" height=\"10\"/>\n"},
      {"zeros_and_high_bytes", std::string("a\0b\xff\x80\r\n", 7)},
      {"larger_than_any_buffer", big},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> read = plat::readFile(write(c.name, c.bytes));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.bytes);
  }
}

TEST_F(FileReadTest, NothingWhereNoFileCanBeRead) {
  EXPECT_FALSE(plat::readFile((dir / "missing.svg").string()).has_value());
  // A folder opens like a file, yet holds no bytes to give.
  fs::create_directories(dir / "images.svg");
  EXPECT_FALSE(plat::readFile((dir / "images.svg").string()).has_value());
}

}  // namespace
