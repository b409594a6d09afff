#include "sound_check.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "bounded_sound.h"

namespace platform {

std::vector<std::string> undecodableSounds(const std::map<std::string, std::string>& files) {
  std::vector<std::string> faults;
  if (files.empty()) return faults;
  // The decoder needs an output format to decode to, not a device that plays. A WAV whose
  // header promises more than the file holds is a damaged file, not a short sound.
  const char* const hints[][2] = {{SDL_HINT_AUDIODRIVER, "dummy"},
                                  {SDL_HINT_WAVE_TRUNCATION, "verystrict"},
                                  {SDL_HINT_WAVE_FACT_CHUNK, "strict"}};
  for (const auto& h : hints) SDL_SetHintWithPriority(h[0], h[1], SDL_HINT_OVERRIDE);
  countSoundAllocations();
  const bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
  if (!open) faults.push_back(std::string("the sounds cannot be checked: ") + SDL_GetError());
  for (const auto& [name, path] : open ? files : std::map<std::string, std::string>{}) {
    std::string why;
    Mix_Chunk* chunk = loadBoundedSound(path, why);
    if (!chunk || chunk->alen == 0)
      faults.push_back(path + ": sound " + name + " does not decode: " + (chunk ? "it holds no samples" : why));
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (open) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  for (const auto& h : hints) SDL_ResetHint(h[0]);  // the rest of the process plays as usual
  return faults;
}

}  // namespace platform
