#include "Intro.h"

#include "Main.h"

Intro::Intro(eng::Clip& self) {
  self.setFrameAction(kLastFrame, eng::FrameAction::run([] { Main::getInstance()->self().play(); }));
}
