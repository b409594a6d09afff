// Sound playback: sounds of the art pack by name, playbacks, one global volume.
#pragma once

#include <string>

namespace eng {

class SoundService {
 public:
  using SoundId = int;     // 0: no such sound
  using PlaybackId = int;  // 0: nothing playing
  virtual ~SoundService() = default;
  virtual SoundId create(const std::string& name) = 0;
  // Plays from positionMs, repeated `loops` more times after the first (0: once).
  virtual PlaybackId play(SoundId sound, double positionMs, int loops) = 0;
  virtual void stop(PlaybackId playback) = 0;
  virtual void setVolume(double volume) = 0;  // 0..1
};

}  // namespace eng
