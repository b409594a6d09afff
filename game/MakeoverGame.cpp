#include "MakeoverGame.h"

#include "app/AppModule.h"
#include "makeover/MakeoverModule.h"
#include "paint/Panels.h"
#include "screens/ScreensModule.h"
#include "unlocks/UnlocksModule.h"

namespace {

// Every module of the game, in the order their classes and art needs are added.
const GameModule* const kModules[] = {&app::kModule, &screens::kModule, &makeover::kModule, &paint::kModule,
                                      &unlocks::kModule};

}  // namespace

MakeoverGame::MakeoverGame(const eng::ArtPack& art, eng::Services services, Settings settings)
    : Game(art, services, std::move(settings)) {
  for (const GameModule* m : kModules) m->registerClasses(scene(), *this);
}

eng::ArtNeeds MakeoverGame::artNeeds() {
  eng::ArtNeeds n;
  for (const GameModule* m : kModules) n.add(m->artNeeds());
  return n;
}
