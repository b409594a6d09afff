// Local stores as files: values survive a new run, damage reads as nothing, names stay inside.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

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

ino_t inode(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Two copies of the game on one data folder: the copy that read the store before the other
// saved an unlock must neither undo it by saving its own nothing nor by saving another field.
TEST_F(Stores, SecondCopyNeverUndoesAnUnlock) {
  platform::FileStoreService a(dir_.string());
  platform::FileStoreService b(dir_.string());
  EXPECT_EQ(a.open("SaveData222").read("video222"), std::nullopt);
  b.open("SaveData222").write("video222", "2");
  ASSERT_TRUE(b.open("SaveData222").flush());
  // Copy A enters the stage again: it opens and flushes the store with nothing written.
  eng::Store& again = a.open("SaveData222");
  EXPECT_EQ(again.read("video222"), "2") << "opening reads what the other copy saved";
  const ino_t before = inode(dir_ / "SaveData222.json");
  EXPECT_TRUE(again.flush());
  EXPECT_EQ(contents(dir_ / "SaveData222.json"), "{\"video222\":\"2\"}\n");
  EXPECT_EQ(inode(dir_ / "SaveData222.json"), before) << "an unchanged store is not replaced";
  // Both copies save a field of their own from stale copies of the store: both are kept.
  eng::Store& staleA = a.open("Shared");
  eng::Store& staleB = b.open("Shared");
  staleA.write("one", "2");
  staleB.write("two", "2");
  ASSERT_TRUE(staleA.flush());
  ASSERT_TRUE(staleB.flush());
  platform::FileStoreService next(dir_.string());
  EXPECT_EQ(next.open("Shared").read("one"), "2");
  EXPECT_EQ(next.open("Shared").read("two"), "2");
}

// Whatever stands at a store's place that is not a small regular file reads as no value, at once
// (a FIFO would block a plain read forever, /dev/zero would fill the memory).
TEST_F(Stores, OnlySmallRegularFilesAreRead) {
  std::ofstream(dir_ / "elsewhere.json") << "{\"video1\":\"2\"}";
  const std::string huge = "{\"video1\":\"2\"" + std::string(platform::kMaxStoreFileBytes, ' ') + "}";
  std::ofstream(dir_ / "Huge.json") << huge;
  fs::create_directory(dir_ / "Folder.json");
  ASSERT_EQ(::mkfifo((dir_ / "Fifo.json").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir_ / "Zero.json");
  fs::create_symlink(dir_ / "elsewhere.json", dir_ / "Link.json");
  platform::FileStoreService s(dir_.string());
  for (const char* name : {"Huge", "Folder", "Fifo", "Zero", "Link"})
    EXPECT_EQ(s.open(name).read("video1"), std::nullopt) << name;
  std::ofstream(dir_ / "Small.json") << "{\"video1\":\"2\"" + std::string(100, ' ') + "}";
  EXPECT_EQ(s.open("Small").read("video1"), "2");
}

// A link planted at the temporary file's name must not lead the flush to write elsewhere.
TEST_F(Stores, PlantedTemporaryLinkIsNotFollowed) {
  const fs::path victim = dir_ / "victim.txt";
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, dir_ / ("SaveData222.json.tmp." + std::to_string(::getpid())));
  fs::create_symlink(dir_ / "nowhere", dir_ / ("SaveData.json.tmp." + std::to_string(::getpid())));
  platform::FileStoreService s(dir_.string());
  s.open("SaveData222").write("video222", "2");
  EXPECT_TRUE(s.open("SaveData222").flush());
  EXPECT_EQ(contents(victim), "precious");
  EXPECT_EQ(contents(dir_ / "SaveData222.json"), "{\"video222\":\"2\"}\n");
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

TEST_F(Stores, TemporaryFilesOfKilledFlushesAreRemovedAtStart) {
  for (const char* left : {"SaveData.json.tmp.1", "SaveData222.json.tmp.99999999", "Soak.json.tmp.4242"})
    std::ofstream(dir_ / left) << "{\"video1\":";
  std::ofstream(dir_ / "SaveData.json") << "{\"video1\":\"2\"}";
  platform::FileStoreService s(dir_.string());
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"SaveData.json"});
  EXPECT_EQ(s.open("SaveData").read("video1"), "2");
}

// A failed save keeps the value for the run and saves it at the next flush that can.
TEST_F(Stores, FailedFlushKeepsTheValueForTheRunAndTriesAgain) {
  platform::FileStoreService s(dir_.string());
  const fs::path blocker = dir_ / ("SaveData.json.tmp." + std::to_string(::getpid()));
  fs::create_directory(blocker);
  s.open("SaveData").write("video1", "2");
  EXPECT_FALSE(s.open("SaveData").flush());
  EXPECT_EQ(s.open("SaveData").read("video1"), "2");
  fs::remove(blocker);
  EXPECT_TRUE(s.open("SaveData").flush());
  platform::FileStoreService next(dir_.string());
  EXPECT_EQ(next.open("SaveData").read("video1"), "2");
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
