/*
 * Chooses the Stage object for a stage number. A set-up named in the row takes precedence; without
 * one, the row's kind decides. The row passed on belongs to the static stage table, so a stage may
 * keep a reference to it.
 */
#include "Stages.h"

#include <functional>
#include <map>
#include <string>

#include "GameLevel_1.h"
#include "GameLevel_16.h"
#include "GameLevel_2.h"
#include "GameLevel_3.h"
#include "HairStages.h"
#include "PaintingStages.h"
#include "StageTable.h"
#include "WardrobeStage.h"

using makeover::StageKind;
using makeover::StageRow;

namespace {

using Maker = std::function<std::unique_ptr<Stage>(MakeoverScreen&, const StageRow&)>;

// Adapts a class built from the screen alone to the Maker signature by dropping the row. T must
// derive from Stage for the returned pointer to convert.
template <class T>
Maker plain() {
  return [](MakeoverScreen& s, const StageRow&) { return std::make_unique<T>(s); };
}

// The set-ups a row may name.
const std::map<std::string, Maker>& namedSetUps() {
  static const std::map<std::string, Maker> setUps = {
      {"GameLevel_1", plain<GameLevel_1>()}, {"GameLevel_2", plain<GameLevel_2>()},
      {"GameLevel_3", plain<GameLevel_3>()}, {"GameLevel_7", plain<GameLevel_7>()},
      {"GameLevel_8", plain<GameLevel_8>()}, {"GameLevel_16", plain<GameLevel_16>()},
  };
  return setUps;
}

}  // namespace

// Lets a name be checked beforehand, since createStage throws on an unknown one.
bool knownSetUp(const std::string& name) { return namedSetUps().count(name) > 0; }

std::unique_ptr<Stage> createStage(int n, MakeoverScreen& screen) {
  const StageRow& row = makeover::stageRow(n);
  // at() throws std::out_of_range for a name that is not in the map; parseStageTable takes any
  // text as a set-up name.
  if (!row.setup.empty()) return namedSetUps().at(row.setup)(screen, row);
  switch (row.kind) {
    case StageKind::Paint: return std::make_unique<PaintingStage>(screen, row);
    case StageKind::ChoiceGrid: return std::make_unique<WardrobeStage>(screen, row);
    // Steps, Hub and Finish rows that name no set-up get the plain Stage.
    default: return std::make_unique<Stage>(screen);
  }
}
