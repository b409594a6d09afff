// The names the game passes around: screen identifiers, the music, the service arguments.
#pragma once

namespace Config {

inline constexpr const char* SPLASH_SCREEN = "SplashScreen";
inline constexpr const char* LEVEL_SCREEN = "LevelSelection";
inline constexpr const char* LEVEL_1 = "Level_1";
inline constexpr const char* ALBUM_SCREEN = "Album";
inline constexpr const char* BGMUSIC1 = "BgMusic";
inline constexpr const char* MUTESOUND = "MuteSound";
inline constexpr const char* RESUMESOUND = "ResumeSound";
inline constexpr const char* INCARCABANNER = "IncarcaBanner";

}  // namespace Config
