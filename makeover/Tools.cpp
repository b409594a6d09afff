/*
 * Switches clips between their states for tools and rubbing steps. onTarget and offTarget mirror
 * each other: what one shows, starts or sets, the other turns back.
 */
#include "Tools.h"

namespace tools {

void putDown(eng::Clip& tool) {
  tool.stopFollowing();
  tool.hide();
}

void onTarget(const Rubbing& r, eng::Clip& step, bool handCursor) {
  r.hint_spuma.hide();
  r.hint_mc.showFrame(1);
  r.anim_par.playFrom(2);
  if (handCursor) r.screen.setHandCursor(true);
  step.play();
}

void offTarget(const Rubbing& r, eng::Clip& step, bool handCursor) {
  r.hint_spuma.show();
  r.hint_mc.showFrame(3);
  r.anim_par.showFrame(1);
  if (handCursor) r.screen.setHandCursor(false);
  step.stop();
}

}  // namespace tools
