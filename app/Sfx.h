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
inline constexpr const char *kTap = "sfx_tap", *kTool = "sfx_tool", *kSqueeze = "sfx_squeeze", *kWater = "sfx_water",
                            *kDryer = "sfx_dryer", *kBrush = "sfx_brush", *kSwatch = "sfx_swatch",
                            *kSparkle = "sfx_sparkle", *kGarment = "sfx_garment", *kLock = "sfx_lock",
                            *kShutter = "sfx_shutter", *kTowel = "sfx_towel";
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
