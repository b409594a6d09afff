/*
 * Runs every choice-grid stage that names no set-up of its own, driven by its table row. A click
 * on an item or on the remove control sets the holder's frame and then offers the buttons that
 * lead on and, where the row has a target, back. Leaving goes through an advert break if the row
 * has one, except from the first wardrobe row.
 */
#include "WardrobeStage.h"

#include "MakeoverScreen.h"
#include "app/Sfx.h"

using eng::EventType;

void WardrobeStage::declareArt(eng::ArtNeeds& n) {
  for (const makeover::StageRow* row : makeover::wardrobeRows()) {
    const makeover::StageRow& c = *row;
    // The holder is asked for from its own stage to the last one, with 16 frames: frame 1, which
    // removal shows, and frames 2 to 16 for items 1 to 15.
    n.element("Level_1", c.holder, c.stage, makeover::stageCount(), kItems + 1);
    for (int k = 1; k <= kItems; ++k) n.element("Level_1", c.items + std::to_string(k), c.stage, c.stage);
    if (!c.remove.empty()) n.element("Level_1", c.remove, c.stage, c.stage);
  }
  // stageNamed throws if no row has this name, so renaming that stage in the table means changing
  // it here too.
  const int skirts = makeover::stageNamed("skirts").stage;
  n.element("Level_1", "fuste16", skirts, skirts);  // the skirt stage's sixteenth control
}

WardrobeStage::WardrobeStage(MakeoverScreen& s, const makeover::StageRow& category) : Stage(s), category_(category) {}

void WardrobeStage::setUp() {
  setUpLock(category_.stage);
  if (!category_.remove.empty()) listen(el(category_.remove), EventType::Click, HANDLER(choice_fun));
  for (int k = 1; k <= kItems; ++k)
    listen(el(category_.items + std::to_string(k)), EventType::Click, HANDLER(choice_fun));
  // Both stay hidden until next_btn_visible runs after a choice.
  el("next1").hide();
  el("back1").hide();
}

void WardrobeStage::choice_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();
  eng::Clip& holder = el(category_.holder);
  if (name == category_.remove) {
    holder.showFrame(1);  // counts as a choice, without the sparkle
    sound(sfx::kTap);
    next_btn_visible();
    return;
  }
  // The number follows the prefix: with items "fuste", a click on fuste7 gives 7 and shows frame
  // 8. The remove control must be handled before this, as its name need not end in a number.
  holder.showFrame(std::stoi(name.substr(category_.items.size())) + 1);
  sound(sfx::kGarment);
  next_btn_visible();
  choice_efect();
}

void WardrobeStage::choice_efect() { sparkleChoice(); }

void WardrobeStage::next_btn_visible() {
  offer("next1", HANDLER(next1_fun));
  if (category_.back == 0) return;  // the wardrobe offers no way back to the hair colour
  offer("back1", HANDLER(back1_fun));
}

void WardrobeStage::next1_fun() {
  pressed("next1", HANDLER(next1_fun));
  // This compares addresses, so category_ must be the table's own row and not a copy.
  if (&category_ == makeover::wardrobeRows().front()) gata_bluze();
  else if (category_.advertBreak) screen.startBreak(*category_.advertBreak);
  else level.play();  // the next frame's action stops it on the next stage
}

void WardrobeStage::gata_bluze() {
  level.play();
  for (int k = 1; k <= kItems; ++k) el(category_.items + std::to_string(k)).hide();
}

void WardrobeStage::back1_fun() {
  pressed("back1", HANDLER(back1_fun));
  // back is not 0 here, because the button is offered only when the row has a target.
  level.showFrame(category_.back);
}
