/*
 * Joins the makeover screen to the program through kModule, which holds two functions: one
 * registers the screen's class and the completion clips with a scene, the other lists the clips
 * and texts the screen needs, with the first and last stage of each. The ranges come partly from
 * the stage and wardrobe tables and partly from numbers written here, so a stage that moves needs
 * both kept in step.
 */
#include "MakeoverModule.h"

#include "CompletionClips.h"
#include "GameLevel_1.h"
#include "GameLevel_2.h"
#include "Level_1.h"
#include "StageTable.h"
#include "Stages.h"
#include "WardrobeStage.h"

namespace makeover {

void registerClasses(eng::Scene& scene, Game& game) {
  // The factory holds the game by reference, so the game must outlive every use of it. Each
  // Level_1 gets createStage as the maker of its stages.
  scene.registerClass("Level_1", [&game](eng::Clip& c) { return std::make_unique<Level_1>(c, game, createStage); });
  registerCompletionClips(scene);
}

eng::ArtNeeds artNeeds() {
  const char* L = "Level_1";
  eng::ArtNeeds n;
  const int last = stageCount();
  // Level_1 gives one frame to each stage, so the stage count is also its last frame.
  n.symbol(L, last);
  // On every stage.
  n.elements(L, {"Restart_btn", "rate_us_btn"}, 1, last);
  n.element(L, "Morebtn", 1, last, 2);
  n.element(L, "yourLogoSmll", 1, last, 2);
  n.element(L, "Next_btn", last, last);
  // Her body and face by name, so that the photo keeps them; her smile shows on frame 2.
  n.elements(L, {"corp", "fata"}, 1, last);
  n.element(L, "zambet", 1, last, 2);
  n.elements(L, {"photo_btn", "photo_flash"}, last, last);
  n.element(L, "photo_thumb", last, last, 2);
  // Shared by several stages.
  n.element(L, "hint_mc", 1, 2, 13);
  n.elements(L, {"stea_fata", "par", "anim_par"}, 1, 2);
  // Takes the first and last wardrobe rows as the ends of the range: the rows must be in stage
  // order and not empty.
  const int firstDress = wardrobeRows().front()->stage, lastDress = wardrobeRows().back()->stage;
  n.elements(L, {"level_complete_mc", "ecran_negru"}, 1, lastDress);
  n.elements(L, {"stea1", "stea2", "stea3", "stea4"}, 7, lastDress);
  n.element(L, "next1", 3, lastDress, 2);
  n.element(L, "back1", firstDress, lastDress, 2);
  // Two ranges leave out stage 7, which wires no hand button.
  n.element(L, "mana_mc", 4, 6);
  n.element(L, "mana_mc", 8, 8);
  n.element(L, "next_vopsea", 8, 8);
  n.element(L, "ochi", 4, 6);
  n.text(L, "nr_rec", 4, lastDress);
  GameLevel_1::declareArt(n);
  GameLevel_2::declareArt(n);
  n.elements(L, {"machiaj_btn", "ruj_btn", "ruj_texturi"}, 3, 3);
  // Stage 7 looks these six up by the same built names, so both loops must keep the same count.
  for (int k = 1; k <= 6; ++k) n.element(L, "hairstyle" + std::to_string(k), 7, 7);
  WardrobeStage::declareArt(n);
  // The paint panels, and the locks with their pop-up on the stages that have one.
  n.element(L, "machiaj", 3, 6);
  n.element(L, "ruj_holder", 3, 6);
  n.element(L, "hairstyle_holder", 7, 9);
  for (const StageRow& r : stageTable()) {
    // A row without a lock adds nothing; the others name their own lock clip, and all share
    // popUnity.
    if (!r.lock) continue;
    n.element(L, r.lock->clip, r.stage, r.stage);
    n.element(L, "popUnity", r.stage, r.stage);
  }
  return n;
}

const GameModule kModule = {&registerClasses, &artNeeds};

}  // namespace makeover
