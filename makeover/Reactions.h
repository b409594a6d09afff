// She answers what the child does: whenever the stars of a finished step or of a choice go off,
// or the child takes a colour, her eyes turn into happy arcs, she smiles and she gives a little
// bounce, then she looks on again. On the finished look she poses: she tilts her head to one
// side and the other, smiling, with a hop between.
#pragma once

#include <cstddef>

#include "engine/clip.h"
#include "engine/geometry.h"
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

  // Her happy face and bounce.
  void cheer();
  // Her pose, for as long as the screen stays on the stage showing now.
  void pose();
  // She looks at the camera: her eyes open, neither happy arcs nor in the middle of a blink.
  // Her pose and her blinking run on from there.
  void lookAtCamera();

 private:
  void bounceStep();
  void poseStep();
  // Lays her bounce (`lift_`) and the turn of her head (`tilt_`) over every part of her.
  void place();
  void showFace(int frame);

  eng::Clip& screen_;
  eng::Scene& scene_;
  eng::Scene::TimerId back_ = 0;
  eng::Scene::TimerId bounce_ = 0;
  eng::Scene::TimerId pose_ = 0;
  std::size_t bounceFrame_ = 0;
  int poseFrame_ = 0;
  int poseStage_ = 0;
  double lift_ = 0;  // stage units, up is negative
  double tilt_ = 0;  // degrees clockwise
};

}  // namespace makeover
