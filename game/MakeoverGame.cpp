#include "MakeoverGame.h"

#include "app/AppModule.h"
#include "makeover/MakeoverModule.h"
#include "paint/Panels.h"
#include "screens/ScreensModule.h"
#include "unlocks/UnlocksModule.h"

MakeoverGame::MakeoverGame(const eng::ArtPack& art, eng::Services services, Settings settings)
    : Game(art, services, std::move(settings)) {
  app::registerClasses(scene(), *this);
  screens::registerClasses(scene(), *this);
  makeover::registerClasses(scene(), *this);
  paint::registerClasses(scene(), *this);
  unlocks::registerClasses(scene());
}

eng::ArtNeeds MakeoverGame::artNeeds() {
  eng::ArtNeeds n = app::artNeeds();
  n.add(screens::artNeeds());
  n.add(makeover::artNeeds());
  n.add(paint::artNeeds());
  n.add(unlocks::artNeeds());
  return n;
}
