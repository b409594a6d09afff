// Commands the headless driver gets from the platform: pictures of the stage.
#include "launch.h"

namespace platform {

void addHeadlessCommands(headless::Driver&, Game&) {}

}  // namespace platform
