// The names the game passes around: screen identifiers, the music, the service arguments.
#pragma once

namespace Config {

// The screens, each made from the art symbol of its name.
inline constexpr const char *SPLASH_SCREEN = "SplashScreen", *LEVEL_SCREEN = "LevelSelection", *LEVEL_1 = "Level_1",
                            *ALBUM_SCREEN = "Album";
// The music, and the arguments the shell's calls have always been given (they ignore them).
inline constexpr const char *BGMUSIC1 = "BgMusic", *MUTESOUND = "MuteSound", *RESUMESOUND = "ResumeSound",
                            *INCARCABANNER = "IncarcaBanner";

}  // namespace Config
