// The art's sounds through SDL2_mixer. Every sound, the music too, is decoded once into memory
// as a chunk, so a playback can start at any position and repeat from there, each on a mixer
// channel of its own. Without an audio device every call still answers as usual, and nothing
// is heard.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/sound.h"

namespace platform {

class MixerSound : public eng::SoundService {
 public:
  // files: sound name -> file path, as in the art pack.
  explicit MixerSound(std::map<std::string, std::string> files);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  SoundId create(const std::string& name) override;
  PlaybackId play(SoundId sound, double positionMs, int loops) override;
  void stop(PlaybackId playback) override;
  void setVolume(double volume) override;

  bool audible() const { return open_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  // What one channel plays: the playback and the part of a sound it starts from.
  struct ChannelUse {
    PlaybackId playback = 0;
    std::unique_ptr<Mix_Chunk> part;  // points into a whole chunk; owns no samples
  };

  Mix_Chunk* whole(SoundId sound);

  std::map<std::string, std::string> files_;
  bool open_ = false;
  int rate_ = 0;          // sample frames per second
  int frameBytes_ = 0;    // one sample of every channel
  std::vector<std::string> names_;  // by SoundId - 1
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::vector<ChannelUse> channels_;
  PlaybackId lastPlayback_ = 0;
};

}  // namespace platform
