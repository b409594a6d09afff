// Loading a sound whole, as the mixer plays it, with a bound on what decoding it may take: a
// small compressed file (an Ogg of near-silent packets, a WAV of a low rate) can decode to hours
// of samples, gigabytes in memory and seconds of work before the first note.
#pragma once

#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace platform {

// The most the mixer may allocate to decode one sound: about six minutes at its 44.1 kHz
// stereo (the decoded samples and the stream they pass through). The game's music, 32 seconds,
// takes 11 MB.
inline constexpr std::size_t kMaxSoundDecodeBytes = std::size_t{128} << 20;

// Puts SDL's allocations through the counter that bounds a load (installed once, and by
// loadBoundedSound if not yet). Called before SDL starts the audio thread, it never changes
// SDL's allocator under a running thread.
void countSoundAllocations();

// The sound at `path` decoded by SDL2_mixer (which must be open), or nullptr with `error`
// saying why, "decodes to more than 128 MB" for one beyond `limit`.
Mix_Chunk* loadBoundedSound(const std::string& path, std::string& error, std::size_t limit = kMaxSoundDecodeBytes);

}  // namespace platform
