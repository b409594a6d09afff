// The stages of one makeover, one row each: the table that makeover/stages.json holds, built
// into the game and read by the art tools as well. Row N is frame N of the makeover screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MakeoverScreen.h"
#include "unlocks/LockRecords.h"

namespace makeover {

enum class StageKind { Steps, Paint, ChoiceGrid, Hub, Finish };

struct StageRow {
  int stage = 0;     // its place in the table, from 1: the frame of the makeover screen
  std::string name;  // how other rows name it
  StageKind kind = StageKind::Steps;
  std::string setup;  // the set-up class, where the kind's own does not serve
  int next = 0;  // the stage next leads to; 0: none
  int back = 0;  // the stage back (or the hand) leads to; 0: none
  std::optional<BreakPlacement> advertBreak;  // the break that closes the stage
  std::optional<LockRecord> lock;
  std::string items;   // a choice grid's item controls: items1 .. items15
  std::string holder;  // the clip whose frame k + 1 shows item k
  std::string remove;  // the control that takes the item off again, or none
  std::string panel;   // the paint panel of a paint stage
  bool textures = false;  // the stage paints the lipstick panel's lip textures
  int hint = 0;        // the hint frame the set-up shows; 0: the set-up shows none
};

// The game's table.
const std::vector<StageRow>& stageTable();
// The row of stage n (1 to the number of rows).
const StageRow& stageRow(int n);
inline int stageCount() { return static_cast<int>(stageTable().size()); }
// The row of that name.
const StageRow& stageNamed(std::string_view name);
// The rows of the wardrobe: the choice grids with item controls.
std::vector<const StageRow*> wardrobeRows();

// Reads a table from its JSON text; a table that does not hold (two stages of one name, a
// target that is no stage, an unknown kind) is refused with std::invalid_argument naming the
// fault.
std::vector<StageRow> parseStageTable(std::string_view json);

}  // namespace makeover
