// Whether the sounds of an art pack decode, through the same decoder that plays them in the
// window (SDL2_mixer, whatever format each file is in), so that --check-art finds a sound that
// would fail only when played.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// One line per sound that does not decode, naming its file and the sound; none when all do.
// `files` is sound name -> file path, as in the art pack. Opens no audio device.
std::vector<std::string> undecodableSounds(const std::map<std::string, std::string>& files);

}  // namespace platform
