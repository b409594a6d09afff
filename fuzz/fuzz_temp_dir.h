// A folder of this process's own for the files a fuzz target writes, made once and removed at exit.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline const std::filesystem::path& tempDir(const char* what) {
  static const std::filesystem::path dir = [&] {
    auto d = std::filesystem::temp_directory_path() / (std::string("makeover-fuzz-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    static std::filesystem::path keep = d;
    std::atexit([] { std::filesystem::remove_all(keep); });
    return d;
  }();
  return dir;
}

}  // namespace fuzz
