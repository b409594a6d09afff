#include "PaintingStages.h"

#include "MakeoverScreen.h"
#include "app/Sfx.h"
#include "paint/Panels.h"

PaintingStage::PaintingStage(MakeoverScreen& s, const makeover::StageRow& row)
    : Stage(s), row_(row) {}

void PaintingStage::setUp() {
  setUpLock(row_.stage);
  el("ochi").showFrame(1);
  listen(el("mana_mc"), eng::EventType::Click, HANDLER(mana_mc_fun));
  cheerOnPicks(row_.panel);
}

void PaintingStage::mana_mc_fun() {
  sound(sfx::kTap);
  level.showFrame(row_.back);
  // The lip texture stage also puts the lipstick brush away, though the hub did not open the
  // lipsticks for it.
  panel(row_.panel).closeControls();
  if (row_.textures) el(row_.panel).behaviour<LipstickPanel>()->closeTextures();
}
