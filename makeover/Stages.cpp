#include "Stages.h"

#include "GameLevel_1.h"
#include "GameLevel_16.h"
#include "GameLevel_2.h"
#include "GameLevel_3.h"
#include "HairStages.h"
#include "PaintingStages.h"
#include "WardrobeStage.h"

std::unique_ptr<Stage> createStage(int n, MakeoverScreen& screen) {
  switch (n) {
    case 1: return std::make_unique<GameLevel_1>(screen);
    case 2: return std::make_unique<GameLevel_2>(screen);
    case 3: return std::make_unique<GameLevel_3>(screen);
    case 4:
    case 5:
    case 6: return std::make_unique<PaintingStage>(screen, n);
    case 7: return std::make_unique<GameLevel_7>(screen);
    case 8: return std::make_unique<GameLevel_8>(screen);
    case 16: return std::make_unique<GameLevel_16>(screen);
    default:
      if (const WardrobeCategory* c = WardrobeStage::categoryFor(n)) return std::make_unique<WardrobeStage>(screen, *c);
      return std::make_unique<Stage>(screen);
  }
}
