// The game in a window: SDL for the window, input and sound, the data folder for the stores.
#include <SDL.h>

#include <iostream>

#include "ad_clients.h"
#include "game/MakeoverGame.h"
#include "desktop_services.h"
#include "game_loop.h"
#include "game_window.h"
#include "input_recorder.h"
#include "keep_libraries_loaded.h"
#include "platform/cairo/photo_saver.h"
#include "file_album.h"
#include "platform/common/attach_ads.h"
#include "platform/launch.h"

namespace platform {

namespace {

// The player's own data folder, made by SDL where the system keeps application data.
std::string defaultDataDir() {
  char* path = SDL_GetPrefPath("SparkleStudio", "makeover");
  if (!path) return ".";
  std::string dir = path;
  SDL_free(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

struct SdlVideo {
  bool ok;
  SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~SdlVideo() {
    keepLibrariesLoaded();
    SDL_Quit();
  }
};

}  // namespace

int runDesktop(const eng::ArtPack& art, const LaunchOptions& opt) {
  // The screen saver is the game's to turn off (its idle mode), not SDL's; the first click on
  // the window also plays.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SdlVideo video;
  if (!video.ok) {
    std::cerr << "makeover: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  InputRecorder recorder;
  if (!opt.recordFile.empty() && !recorder.open(opt.recordFile)) {
    std::cerr << "makeover: cannot write the record file " << opt.recordFile << "\n";
    return 2;
  }
  GameWindow window(art);
  if (!window.ok()) return 1;
  const std::string dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
  std::unique_ptr<eng::AdClient> ads = makeAdClient(opt.ads);
  if (!ads) {
    std::cerr << "makeover: --ads is house, none or fail\n";
    return 2;
  }
  DesktopServices services(art, dataDir, std::move(ads));
  // The record replays with the same advert client: the driver's own answers only when told.
  if (!services.ads->supported()) recorder.setUp("ad supported off");
  else recorder.setUp("# replay with: makeover --headless --ads " + (opt.ads.empty() ? std::string("house") : opt.ads) +
                      " --script THIS_FILE");
  // Photos go to the user's pictures folder, or beside the game's own data.
  const std::string pictures = picturesFolder();
  PhotoSaver photos(art, pictures.empty() ? dataDir + "/photos" : pictures);
  // The game's own album lives beside its other data.
  FileAlbum album(art, dataDir + "/album");
  eng::Services view = services.view();
  view.photos = &photos;
  view.album = &album;
  view.hints = &window.pictureHints();
  MakeoverGame game(art, view, opt.settings);
  attachAdClient(*services.ads, game);
  game.start();
  GameLoop loop(game.scene(), window, services, recorder);
  loop.run();
  return 0;
}

}  // namespace platform
