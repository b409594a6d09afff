// The art's idle loops (symbols named "idle_..."): the title's floating logo, the mirror's
// lights, her blinking. A loop rests while a tool follows the child's finger, so that the tool is
// then the only thing that moves, and runs on once the tool is put away.
#pragma once

#include <string_view>

#include "engine/clip.h"
#include "engine/scene.h"

namespace app {

class IdleLoop : public eng::Behaviour {
 public:
  static constexpr std::string_view kPrefix = "idle_";
  static constexpr double kWakeCheckMs = 100;  // how often a resting loop looks for the tool again

  IdleLoop(eng::Clip& self, eng::Scene& scene);
  ~IdleLoop() override;
  IdleLoop(const IdleLoop&) = delete;
  IdleLoop& operator=(const IdleLoop&) = delete;

  // Gives every idle loop symbol of the art this class.
  static void registerAll(eng::Scene& scene);

 private:
  void onFrame();
  void wakeCheck();

  eng::Clip& self_;
  eng::Scene& scene_;
  eng::Scene::TimerId wake_ = 0;
};

}  // namespace app
