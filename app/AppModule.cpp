#include "AppModule.h"

#include "Game.h"
#include "IdleLoop.h"
#include "Intro.h"
#include "Main.h"
#include "ParentalGate.h"
#include "Sfx.h"

namespace app {

void registerClasses(eng::Scene& scene, Game& game) {
  scene.registerClass("Main", [&game](eng::Clip& c) { return std::make_unique<Main>(c, game); });
  scene.registerClass("Symbol3copy11_1", [](eng::Clip& c) { return std::make_unique<Intro>(c); });
  IdleLoop::registerAll(scene);
}

eng::ArtNeeds artNeeds() {
  eng::ArtNeeds n;
  n.symbol("Main", 3).symbol("Symbol3copy11_1", Intro::kLastFrame).symbol("Exit_page").symbol("mc_sond", 2);
  n.element("Main", "intro_2", 1, 1);
  n.element("Main", "container", 3, 3);
  n.element("Main", "songs_btn", 3, 3, 2);
  n.elements("Exit_page", {"Yes_btn", "No_btn", "moreGame1", "moreGame2", "moreGame3", "moreGame4"}, 1, 1);
  n.sound("BgMusic");
  Sfx::declareArt(n);
  n.symbol(ParentalGate::kSymbol).element(ParentalGate::kSymbol, "hold_target", 1, 1, 2);
  return n;
}

}  // namespace app
