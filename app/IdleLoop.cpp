#include "IdleLoop.h"

namespace app {

namespace {

// A tool in the child's hand: one that follows the finger and is seen. A tool that was put away
// hidden may still be the follower until the next one is taken.
bool toolInHand(const eng::Scene& scene) {
  const eng::Clip* tool = scene.follower();
  return tool && tool->visible() && tool->attached();
}

}  // namespace

IdleLoop::IdleLoop(eng::Clip& self, eng::Scene& scene) : self_(self), scene_(scene) {
  for (int f = 1; f <= self_.totalFrames(); ++f) self_.setFrameAction(f, eng::FrameAction::run([this] { onFrame(); }));
}

IdleLoop::~IdleLoop() {
  if (wake_) scene_.clearTimeout(wake_);
}

void IdleLoop::registerAll(eng::Scene& scene) {
  for (const auto& [name, symbol] : scene.art().symbols)
    if (std::string_view(name).substr(0, kPrefix.size()) == kPrefix)
      scene.registerClass(name, [&scene](eng::Clip& c) { return std::make_unique<IdleLoop>(c, scene); });
}

void IdleLoop::onFrame() {
  if (!toolInHand(scene_) || wake_) return;
  self_.stop();
  wake_ = scene_.setTimeout(kWakeCheckMs, [this] { wakeCheck(); });
}

void IdleLoop::wakeCheck() {
  wake_ = 0;
  if (toolInHand(scene_)) {
    wake_ = scene_.setTimeout(kWakeCheckMs, [this] { wakeCheck(); });
    return;
  }
  self_.play();
}

}  // namespace app
