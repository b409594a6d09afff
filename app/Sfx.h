// The short sounds that answer a child's touches. They follow the global volume and play whether
// the music is on or off; a sound never overlaps itself more than twice.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/art_needs.h"
#include "engine/scene.h"
#include "engine/services/sound.h"

namespace sfx {
inline constexpr const char* kTap = "sfx_tap";
inline constexpr const char* kTool = "sfx_tool";
inline constexpr const char* kSqueeze = "sfx_squeeze";
inline constexpr const char* kWater = "sfx_water";
inline constexpr const char* kDryer = "sfx_dryer";
inline constexpr const char* kBrush = "sfx_brush";
inline constexpr const char* kSwatch = "sfx_swatch";
inline constexpr const char* kSparkle = "sfx_sparkle";
inline constexpr const char* kGarment = "sfx_garment";
inline constexpr const char* kLock = "sfx_lock";
inline constexpr const char* kShutter = "sfx_shutter";
inline constexpr const char* kTowel = "sfx_towel";
}  // namespace sfx

class Sfx {
 public:
  Sfx(eng::SoundService& sound, const eng::Scene& scene) : sound_(sound), scene_(scene) {}
  void play(const char* name);
  // For sounds that go with every pointer move (water, the dryer): at most once per `everyMs`.
  void playEvery(const char* name, double everyMs);
  static void declareArt(eng::ArtNeeds& needs);

 private:
  // Every touch sound is shorter than this; a playback started longer ago has ended.
  static constexpr double kLongestMs = 1500;
  struct Voice {
    eng::SoundService::SoundId id = 0;
    std::array<eng::SoundService::PlaybackId, 2> playing{};
    std::array<double, 2> startedAt{-1e18, -1e18};
    double lastAt = -1e18;
  };
  Voice& voice(const char* name);

  eng::SoundService& sound_;
  const eng::Scene& scene_;
  std::map<std::string, Voice, std::less<>> voices_;
};
