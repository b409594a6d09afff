// She answers what the child does: whenever the stars of a finished step or of a choice go off,
// her eyes turn into happy arcs, she smiles and she gives a little bounce, then she looks on
// again.
#pragma once

#include "engine/clip.h"
#include "engine/scene.h"

namespace makeover {

class Reactions {
 public:
  static constexpr double kHappyMs = 1000;  // how long she stays happy after the last cheer

  // Listens to the stars of the makeover screen `screen`; `scene` keeps the time.
  Reactions(eng::Clip& screen, eng::Scene& scene);
  ~Reactions();
  Reactions(const Reactions&) = delete;
  Reactions& operator=(const Reactions&) = delete;

  // Her happy face and bounce, as the stars call it (also for a cheer the stars do not show).
  void cheer();

 private:
  void bounceStep();
  void lift(double dy);

  eng::Clip& screen_;
  eng::Scene& scene_;
  eng::Scene::TimerId back_ = 0;
  eng::Scene::TimerId bounce_ = 0;
  std::size_t bounceFrame_ = 0;
};

}  // namespace makeover
