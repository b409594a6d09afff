// How the screens, the stages and the locks reach the application shell: its one instance,
// through this face only. Main is the shell; nothing outside the app layer sees its class.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace eng {
class Clip;
}

class Shell {
 public:
  // The shell running now; none before the root is made or after it goes.
  static Shell* getInstance() { return instance_; }

  // Removes the screen showing and makes the one of that identifier.
  virtual void loadScreen(const std::string& id) = 0;
  // Hide and show again the music button and, while no advert has failed, the banner. While
  // the exit dialog covers them they only take note, for when it closes.
  virtual void MuteSound(const std::string& s) = 0;
  virtual void ResumeSound(const std::string& s) = 0;

  // Where a screen is placed on the stage: its own coordinates -> stage units.
  virtual eng::Matrix screenPlace() const = 0;

  // What the platform reads for its state line: the screen showing, and the shell's values.
  virtual eng::Clip* currentScreen() const = 0;
  virtual void describe(std::vector<std::pair<std::string, std::string>>& out) const = 0;

 protected:
  ~Shell() = default;
  static inline Shell* instance_ = nullptr;
};
