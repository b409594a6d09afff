// How the stages handle tools that follow the finger and targets that are rubbed.
#pragma once

#include "engine/clip.h"

namespace tools {

// Putting it down: it stops following and is hidden.
void putDown(eng::Clip& tool);

// One pointer move of a rubbing step: the hints, the hair animation and the step clip follow
// whether the tool's working part is over the target. Returns whether it was.
struct Rubbing {
  eng::Clip& screen;
  eng::Clip& hint_mc;
  eng::Clip& hint_spuma;
  eng::Clip& anim_par;
};
void onTarget(const Rubbing& r, eng::Clip& step, bool handCursor = true);
void offTarget(const Rubbing& r, eng::Clip& step, bool handCursor = true);

}  // namespace tools
