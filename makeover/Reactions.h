// She answers what the child does: whenever the stars of a finished step or of a choice go off,
// her eyes turn into happy arcs with a little hop for a moment, then she looks on again.
#pragma once

#include "engine/clip.h"
#include "engine/scene.h"

namespace makeover {

class Reactions {
 public:
  static constexpr double kHappyMs = 1000;  // how long her eyes stay happy after the last cheer

  // Listens to the stars of the makeover screen `screen`; `scene` keeps the time.
  Reactions(eng::Clip& screen, eng::Scene& scene);
  ~Reactions();
  Reactions(const Reactions&) = delete;
  Reactions& operator=(const Reactions&) = delete;

 private:
  void cheer();

  eng::Clip& screen_;
  eng::Scene& scene_;
  eng::Scene::TimerId back_ = 0;
};

}  // namespace makeover
