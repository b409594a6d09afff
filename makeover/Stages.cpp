#include "Stages.h"

#include "GameLevel_1.h"
#include "GameLevel_16.h"

std::unique_ptr<Stage> createStage(int n, Level_1& screen) {
  switch (n) {
    case 1: return std::make_unique<GameLevel_1>(screen);
    case 16: return std::make_unique<GameLevel_16>(screen);
    // The stages whose tools are not drawn yet show their frame and wait.
    default: return std::make_unique<Stage>(screen);
  }
}
