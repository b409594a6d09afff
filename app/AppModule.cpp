/*
 * Ties the root and intro symbols to their behaviours and lists the frames, children and sound the
 * shell reaches by name; kModule hands both functions over together. A name that the shell's code
 * newly looks up belongs in artNeeds too.
 */
#include "AppModule.h"

#include "Game.h"
#include "IdleLoop.h"
#include "Intro.h"
#include "Main.h"
#include "ParentalGate.h"
#include "Sfx.h"

namespace app {

void registerClasses(eng::Scene& scene, Game& game) {
  // The factory keeps a reference to game, so game must outlive the scene's use of it.
  scene.registerClass("Main", [&game](eng::Clip& c) { return std::make_unique<Main>(c, game); });
  scene.registerClass("Symbol3copy11_1", [](eng::Clip& c) { return std::make_unique<Intro>(c); });
  IdleLoop::registerAll(scene);
}

eng::ArtNeeds artNeeds() {
  eng::ArtNeeds n;
  n.symbol("Main", 3).symbol("Symbol3copy11_1", Intro::kLastFrame).symbol("Exit_page").symbol("mc_sond", 2);
  n.element("Main", "intro_2", 1, 1);
  n.element("Main", "container", 3, 3);
  // Two frames: 1 while the music plays, 2 once the player stops it.
  n.element("Main", "songs_btn", 3, 3, 2);
  n.elements("Exit_page", {"Yes_btn", "No_btn", "moreGame1", "moreGame2", "moreGame3", "moreGame4"}, 1, 1);
  n.sound("BgMusic");
  Sfx::declareArt(n);
  // One frame more than there are numbers: frame 1 for nothing entered, frame 4 for all three.
  n.symbol(ParentalGate::kSymbol)
      .text(ParentalGate::kSymbol, "question", 1, 1)
      .element(ParentalGate::kSymbol, "entered", 1, 1, ParentalGate::kNumbers + 1)
      .elements(ParentalGate::kSymbol, {"veil", "close_btn", "key0", "key1", "key2", "key3", "key4", "key5", "key6",
                                        "key7", "key8", "key9"},
                1, 1);
  return n;
}

const GameModule kModule = {&registerClasses, &artNeeds};

}  // namespace app
