// Local stores as files: values survive a new run, damage reads as nothing, names stay inside.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/common/file_store.h"

namespace fs = std::filesystem;

namespace {

class Stores : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("makeover-stores-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Stores, FlushedValueIsReadByTheNextRun) {
  {
    platform::FileStoreService s(dir_.string());
    s.open("SaveData222").write("video222", "2");
    EXPECT_TRUE(s.open("SaveData222").flush());
  }
  platform::FileStoreService again(dir_.string());
  EXPECT_EQ(again.open("SaveData222").read("video222"), "2");
  EXPECT_EQ(again.open("SaveData").read("video1"), std::nullopt);
}

TEST_F(Stores, UnflushedValueIsLost) {
  {
    platform::FileStoreService s(dir_.string());
    s.open("SaveData").write("video1", "2");
  }
  platform::FileStoreService again(dir_.string());
  EXPECT_EQ(again.open("SaveData").read("video1"), std::nullopt);
}

TEST_F(Stores, DamagedFileReadsAsEmptyAndIsLeftUntilAFlush) {
  for (const char* damage : {"", "{\"video1\": ", "not json at all", "[1,2]", "\x01\x02\x03"}) {
    std::ofstream(dir_ / "SaveData.json") << damage;
    platform::FileStoreService s(dir_.string());
    EXPECT_EQ(s.open("SaveData").read("video1"), std::nullopt) << "damage: " << damage;
    std::ifstream in(dir_ / "SaveData.json");
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, damage) << "reading never rewrites the file";
  }
}

TEST_F(Stores, NumbersWrittenByHandAreRead) {
  std::ofstream(dir_ / "SaveData333.json") << "{\"video333\": 3}";
  platform::FileStoreService s(dir_.string());
  EXPECT_EQ(s.open("SaveData333").read("video333"), "3");
}

TEST_F(Stores, FailedFlushReportsFalseAndKeepsTheOldFile) {
  std::ofstream(dir_ / "SaveData.json") << "{\"video1\": \"0\"}";
  platform::FileStoreService s(dir_.string());
  s.open("SaveData").write("video1", "2");
  // The temporary file cannot be made where a folder of that name stands, even as root.
  fs::create_directory(dir_ / ("SaveData.json.tmp." + std::to_string(::getpid())));
  EXPECT_FALSE(s.open("SaveData").flush());
  std::ifstream in(dir_ / "SaveData.json");
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "{\"video1\": \"0\"}");
}

TEST(StoreNames, MapToSafeFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"SaveData", "SaveData.json"},
      {"SaveDataabc1", "SaveDataabc1.json"},
      {"../evil", "%2E%2E%2Fevil.json"},
      {"a/b", "a%2Fb.json"},
      {"", "%.json"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(platform::storeFileName(name), file) << name;
}

}  // namespace
