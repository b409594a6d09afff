/*
 * Pairs each menu screen's class name with a factory and lists the clips those screens need from
 * the art. Clip names here have to agree with the strings the screens look up.
 */
#include "ScreensModule.h"

#include "Album.h"
#include "LevelSelection.h"
#include "SplashScreen.h"

namespace screens {

// The factories hold game by reference, so it must outlive every use of them.
void registerClasses(eng::Scene& scene, Game& game) {
  scene.registerClass("SplashScreen", [&game](eng::Clip& c) { return std::make_unique<SplashScreen>(c, game); });
  scene.registerClass("Album", [&game](eng::Clip& c) { return std::make_unique<Album>(c, game); });
  scene.registerClass("LevelSelection", [&game](eng::Clip& c) { return std::make_unique<LevelSelection>(c, game); });
}

eng::ArtNeeds artNeeds() {
  eng::ArtNeeds n;
  n.symbol("SplashScreen").symbol("LevelSelection");
  n.element("SplashScreen", "playBtn", 1, 1, 2);
  n.element("SplashScreen", "Morebtn", 1, 1, 2);
  n.element("SplashScreen", "yourLogoSmll", 1, 1, 2);
  n.elements("SplashScreen", {"Level_btn", "privacy_policy", "fuste_holder", "hairstyle_holder", "machiaj", "ochi",
                              "ruj_holder"},
             1, 1);
  n.element("LevelSelection", "Morebtn", 1, 1, 2);
  n.element("LevelSelection", "yourLogoSmll", 1, 1, 2);
  n.elements("LevelSelection", {"title_btn", "album_btn"}, 1, 1);
  n.symbol("Album");
  n.elements("Album", {"close_btn", "page_prev", "page_next", "album_empty", "viewer", "viewer.viewer_close",
                       "viewer.photo_area"},
             1, 1);
  // Runs from photo1.photo_area to photo6.photo_area, following the album's own page size.
  for (int i = 1; i <= Album::kPerPage; ++i) n.element("Album", "photo" + std::to_string(i) + ".photo_area", 1, 1);
  // Listed by hand, while LevelSelection loops up to Customers::kCount, so a change there needs
  // one here.
  for (const char* c : {"customer1", "customer2", "customer3", "customer4"}) n.element("LevelSelection", c, 1, 1, 2);
  return n;
}

// A namespace-scope const is local to its file unless declared extern, as the included header
// does.
const GameModule kModule = {&registerClasses, &artNeeds};

}  // namespace screens
