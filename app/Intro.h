// The studio's intro on the root's first frame: when it has run, start-up goes on.
#pragma once

#include "engine/clip.h"

class Intro : public eng::Behaviour {
 public:
  static constexpr int kLastFrame = 301;
  explicit Intro(eng::Clip& self);
};
