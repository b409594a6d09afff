/*
 * Plays named sounds from any position by handing the mixer a view into samples already decoded in
 * memory. create() gives out an id and decodes through whole(), which caches by name; play() cuts
 * the view and puts it on a free channel, and channels_ remembers which playback sits where so
 * that stop() can find it. While open_ is false, play() still gives out fresh ids.
 */
#include "mixer_sound.h"

#include "bounded_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {

static constexpr int kChannels = 16;

MixerSound::MixerSound(std::map<std::string, std::string> files) : files_(std::move(files)) {
  countSoundAllocations();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "makeover: no sound: " << SDL_GetError() << "\n";
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    std::cerr << "makeover: no sound: " << Mix_GetError() << "\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may settle on other values than those asked for, so offsets are worked out from
  // what it reports.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  open_ = frameBytes_ > 0;
  if (!open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = rate;
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
}

MixerSound::~MixerSound() {
  if (!open_) return;
  // Parts point into the chunks, so playing stops first and the chunks go after the parts.
  Mix_HaltChannel(-1);
  channels_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerSound::SoundId MixerSound::create(const std::string& name) {
  names_.push_back(name);
  const SoundId id = static_cast<SoundId>(names_.size());
  whole(id);  // decoded now, so the first playback starts at once
  return id;
}

Mix_Chunk* MixerSound::whole(SoundId sound) {
  if (!open_ || sound <= 0 || sound > static_cast<SoundId>(names_.size())) return nullptr;
  const std::string& name = names_[static_cast<std::size_t>(sound - 1)];
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second.get();
  Mix_Chunk* chunk = nullptr;
  auto file = files_.find(name);
  if (file != files_.end()) {
    std::string why;
    chunk = loadBoundedSound(file->second, why);
    if (!chunk) std::cerr << "makeover: cannot play " << file->second << ": " << why << "\n";
  }
  // A sound that failed stays silent without being tried again.
  return chunks_.emplace(name, chunk).first->second.get();
}

MixerSound::PlaybackId MixerSound::play(SoundId sound, double positionMs, int loops) {
  const PlaybackId id = ++lastPlayback_;
  Mix_Chunk* chunk = whole(sound);
  if (!chunk) return id;
  // Rounds down to a whole frame so that no sample is split: at 44100 Hz and 4 bytes a frame, 500
  // ms is 22050 frames, or byte 88200.
  const double frames = std::floor(std::max(0.0, positionMs) * rate_ / 1000.0);
  const double offset = frames * frameBytes_;
  if (offset >= chunk->alen) return id;
  auto part = std::make_unique<Mix_Chunk>();
  part->allocated = 0;
  part->abuf = chunk->abuf + static_cast<Uint32>(offset);
  part->alen = chunk->alen - static_cast<Uint32>(offset);
  part->volume = chunk->volume;
  // With every channel busy this gives -1 and the playback is dropped; a loops of 0 plays once,
  // and any negative value repeats without end.
  const int channel = Mix_PlayChannel(-1, part.get(), loops < 0 ? -1 : loops);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return id;
  // The channel was free, so the part it played before is no longer read.
  channels_[static_cast<std::size_t>(channel)] = {id, std::move(part)};
  return id;
}

void MixerSound::stop(PlaybackId playback) {
  if (!open_ || playback <= 0) return;
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    // An entry keeps its id after its sound has ended, so the channel must still be playing too.
    if (channels_[c].playback == playback && Mix_Playing(static_cast<int>(c))) Mix_HaltChannel(static_cast<int>(c));
  }
}

void MixerSound::setVolume(double volume) {
  if (!open_) return;
  const int v = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
  Mix_MasterVolume(v);
  Mix_VolumeMusic(v);
}

}  // namespace platform
