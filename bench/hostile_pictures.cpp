// Whole-process figures for hostile promotional pictures: for each answer of the test server
// (tests/soak/promo_server.py, at PROMO_BASE), the CPU time the desktop's loader spends on it
// and whether a picture came out; then, for each, how long quitting takes 30 ms after it was asked
// for, while the transfer or the decoding is under way.
//
//   PROMO_BASE=http://127.0.0.1:PORT hostile_pictures
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/http_fetch.h"
#include "platform/desktop/picture_decoding.h"
#include "platform/desktop/remote_pictures.h"

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
  const char* base = std::getenv("PROMO_BASE");
  if (!base) {
    std::fprintf(stderr, "hostile_pictures: set PROMO_BASE to the test server\n");
    return 2;
  }
  const char* paths[] = {"/scan-bomb.jpg",       "/4096.png",          "/huge.png",           "/huge.jpg",
                         "/trickle.png",         "/two-gigabytes.png", "/endless.png",        "/truncated.png",
                         "/svg-named-png.png",   "/to-file",           "/garbage.png",        "/chunk-beyond-file.png",
                         "/length-too-long.png", "/length-too-short.png", "/redirect-loop",   "/never.png",
                         "/good.png",            "/2048.png"};
  std::printf("%-22s %10s %10s %s\n", "answer", "cpu_s", "wall_s", "picture");
  for (const char* p : paths) {
    const std::atomic<bool> cancel{false};
    const double c0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    std::unique_ptr<eng::Image> img;
    if (auto body = platform::fetchLimited(std::string(base) + p, cancel)) img = platform::decodePicture(*body, cancel);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-22s %10.3f %10.3f %s\n", p, cpuSeconds() - c0, wall,
                img ? (std::to_string(img->width) + "x" + std::to_string(img->height)).c_str() : "none");
  }
  for (const char* p : paths) {
    auto pictures = std::make_unique<platform::RemotePictures>();
    pictures->load(std::string(base) + p, [](std::unique_ptr<eng::Image>) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the transfer (or the decoding) is under way
    const auto t0 = std::chrono::steady_clock::now();
    pictures.reset();
    std::printf("quit during %-22s %8.1f ms\n", p,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return 0;
}
