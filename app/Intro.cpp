#include "Intro.h"


// The intro runs inside the root, Main, whose timeline it plays on at its end.
Intro::Intro(eng::Clip& self) {
  self.setFrameAction(kLastFrame, eng::FrameAction::run([&self] { self.host().root()->play(); }));
}
