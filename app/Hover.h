// The hover look of the game's buttons: frame 2 and the hand cursor while the pointer is over.
#pragma once

#include "engine/clip.h"

class Hover {
 public:
  static void wire(eng::Clip& button);
  // A button with the hover look that runs `click` when pressed.
  static void wireButton(eng::Clip& button, eng::Handler click);

 private:
  void over(eng::Event& e);
  void out(eng::Event& e);
  static Hover& instance();
};
