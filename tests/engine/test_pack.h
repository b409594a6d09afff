// The small art pack of the engine's tests, loaded once.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "tests/pack_loader.h"

inline const eng::ArtPack& testPack() {
  static const eng::ArtPack pack = loadPackOrAbort(TEST_PACK_DIR);
  return pack;
}

// A fresh copy of the test pack in a folder of the running test's own, for the test to change.
inline std::filesystem::path copyOfTestPack(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (prefix + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::copy(TEST_PACK_DIR, dir, std::filesystem::copy_options::recursive);
  return dir;
}

// A scene of the test pack, started on its root.
struct SceneFixture : ::testing::Test {
  eng::Scene scene{testPack()};
  eng::Clip& root = scene.start();
  eng::Clip& el(const char* path) {
    eng::Clip* c = root.findPath(path);
    if (!c) ADD_FAILURE() << "no " << path;
    return *c;
  }
};

// Counts the events a handler receives, and remembers the last one.
struct Recorder {
  int calls = 0;
  eng::EventType lastType{};
  eng::Clip* lastTarget = nullptr;
  eng::Clip* lastCurrent = nullptr;
  bool playingAtCall = true;
  void on(eng::Event& e) {
    ++calls;
    lastType = e.type;
    lastTarget = e.target;
    lastCurrent = e.currentTarget;
    if (e.currentTarget) playingAtCall = e.currentTarget->isPlaying();
  }
  void other(eng::Event&) { ++calls; }
  eng::Handler handler() { return eng::Handler::of<&Recorder::on>(this); }
  eng::Handler otherHandler() { return eng::Handler::of<&Recorder::other>(this); }
};
