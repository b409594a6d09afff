#include "PaintingStages.h"

#include "MakeoverScreen.h"
#include "app/Sfx.h"
#include "paint/Panels.h"

PaintingStage::PaintingStage(MakeoverScreen& s, const makeover::StageRow& row)
    : Stage(s), row_(row), number_(row.stage) {}

void PaintingStage::setUp() {
  setUpLock(number_);  // stages 4 and 5 have one
  el("ochi").showFrame(1);
  listen(el("mana_mc"), eng::EventType::Click, HANDLER(mana_mc_fun));
}

void PaintingStage::mana_mc_fun() {
  sound(sfx::kTap);
  level.showFrame(row_.back);
  if (number_ == 4) {
    paint::dispare_machiaj(level);
  } else {
    // Stage 6 also puts the lipstick brush away, though the hub did not open it for stage 6.
    paint::dispare_ruj(level);
    if (number_ == 6) paint::dispare_textura_ruj(level);
  }
}
