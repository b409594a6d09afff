/*
 * Builds each list of clip names once, on its first call, and returns the same one by reference
 * from then on; two of them draw on a column of the stage table.
 */
#include "Figure.h"

#include <algorithm>

#include "StageTable.h"

namespace makeover {

namespace {

// Keeps first-seen order and skips blanks and repeats: {corp} with a column of corp, blank, x, x
// gives {corp, x}.
std::vector<std::string> fromTable(std::vector<std::string> first, std::string StageRow::*field) {
  for (const StageRow& r : stageTable()) {
    const std::string& name = r.*field;
    if (!name.empty() && std::find(first.begin(), first.end(), name) == first.end()) first.push_back(name);
  }
  return first;
}

}  // namespace

const std::vector<std::string>& figureClips() {
  static const std::vector<std::string> clips = fromTable({"corp", "fata", "ochi", "zambet"}, &StageRow::holder);
  return clips;
}

const std::vector<std::string>& paintPanels() {
  static const std::vector<std::string> panels = fromTable({}, &StageRow::panel);
  return panels;
}

const std::vector<std::string>& washedHair() {
  static const std::vector<std::string> hair = {"par", "anim_par"};
  return hair;
}

}  // namespace makeover
