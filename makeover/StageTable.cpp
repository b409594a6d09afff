/*
 * Turns the JSON stage table into rows and serves them to the rest of the game. Reading takes two
 * passes: the first numbers the stage names by position, the second fills the rows and turns the
 * names in next and back into those numbers. The game's own table is parsed at the first lookup
 * and kept until the program ends, so references and pointers to its rows stay valid. A table that
 * can't be read throws at that first lookup, and the next lookup tries again.
 */
#include "StageTable.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace makeover {

// The definition has to be extern as well, because a const at namespace scope is otherwise private
// to its own file.
extern const std::string_view kStagesJson;

namespace {

// The match is exact, capitals and the space in "choice grid" included. The stage number serves
// only the error message.
StageKind kindOf(const std::string& name, int stage) {
  static const std::pair<const char*, StageKind> kinds[] = {{"steps", StageKind::Steps},
                                                            {"paint", StageKind::Paint},
                                                            {"choice grid", StageKind::ChoiceGrid},
                                                            {"hub", StageKind::Hub},
                                                            {"finish", StageKind::Finish}};
  for (const auto& [n, k] : kinds)
    if (name == n) return k;
  throw std::invalid_argument("stage " + std::to_string(stage) + ": unknown kind \"" + name + "\"");
}

// An absent key gives an empty string, but a key that holds null or a number throws json's type
// error, which parseStageTable turns into a refusal.
std::string text(const nlohmann::json& row, const char* key) { return row.value(key, std::string()); }

}  // namespace

std::vector<StageRow> parseStageTable(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value. That is no object, so the next
  // check refuses it too.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array())
    throw std::invalid_argument("the stage table is not an object with a list of stages");
  const nlohmann::json& list = doc["stages"];
  std::vector<StageRow> rows;
  try {
    // The stages by name first, so that a row may lead to a later one.
    std::map<std::string, int> numbers;
    // The size is read before the insertion, so the first name gets 1. A duplicate throws, which
    // keeps the numbers in step with the positions in the list.
    for (const nlohmann::json& j : list) {
      const std::string name = j.at("name").get<std::string>();
      if (!numbers.emplace(name, static_cast<int>(numbers.size()) + 1).second)
        throw std::invalid_argument("two stages are called \"" + name + "\"");
    }
    // An absent or empty name means no target and gives 0. If "hub" is the fourth entry, a row
    // with next "hub" gets 4, even when that row comes earlier.
    auto target = [&](const nlohmann::json& j, const char* key, int stage) {
      const std::string name = text(j, key);
      if (name.empty()) return 0;
      const auto it = numbers.find(name);
      if (it == numbers.end())
        throw std::invalid_argument("stage " + std::to_string(stage) + " leads to \"" + name + "\", which is no stage");
      return it->second;
    };
    for (const nlohmann::json& j : list) {
      StageRow r;
      // Each entry is either pushed or ends the parse, so this count gives the same number as the
      // first pass.
      r.stage = static_cast<int>(rows.size()) + 1;
      r.name = j.at("name").get<std::string>();
      r.kind = kindOf(j.at("kind").get<std::string>(), r.stage);
      r.setup = text(j, "setup");
      r.next = target(j, "next", r.stage);
      r.back = target(j, "back", r.stage);
      // A choice grid plays the screen on to the following frame.
      if (r.kind == StageKind::ChoiceGrid && !r.next && r.stage < static_cast<int>(list.size())) r.next = r.stage + 1;
      const std::string brk = text(j, "break");
      if (brk == "A") r.advertBreak = BreakPlacement::A;
      else if (brk == "B") r.advertBreak = BreakPlacement::B;
      else if (!brk.empty()) throw std::invalid_argument("stage " + std::to_string(r.stage) + ": no break " + brk);
      // A lock is all or nothing: at() throws when clip, store or field is absent, and the whole
      // table is refused.
      if (j.contains("lock")) {
        const nlohmann::json& l = j["lock"];
        r.lock = LockRecord{l.at("clip").get<std::string>(), l.at("store").get<std::string>(),
                            l.at("field").get<std::string>()};
      }
      r.items = text(j, "items");
      r.holder = text(j, "holder");
      r.remove = text(j, "remove");
      r.panel = text(j, "panel");
      r.textures = j.value("textures", false);
      r.hint = j.value("hint", 0);
      rows.push_back(std::move(r));
    }
  } catch (const nlohmann::json::exception& e) {
    // Only json's own exceptions are converted here. The invalid_argument errors thrown above are
    // not of that type and pass through unchanged.
    throw std::invalid_argument(std::string("the stage table: ") + e.what());
  }
  return rows;
}

const std::vector<StageRow>& stageTable() {
  static const std::vector<StageRow> rows = parseStageTable(kStagesJson);
  return rows;
}

// For n = 0 the subtraction gives -1, which becomes a huge index, so at() throws std::out_of_range
// just as it does past the last row.
const StageRow& stageRow(int n) { return stageTable().at(static_cast<std::size_t>(n - 1)); }

const StageRow& stageNamed(std::string_view name) {
  for (const StageRow& r : stageTable())
    if (r.name == name) return r;
  throw std::invalid_argument("no stage called " + std::string(name));
}

// The pointers lead into the static table and keep its order; WardrobeStage relies on both to
// recognise the first wardrobe row.
std::vector<const StageRow*> wardrobeRows() {
  std::vector<const StageRow*> out;
  for (const StageRow& r : stageTable())
    if (r.kind == StageKind::ChoiceGrid && !r.items.empty()) out.push_back(&r);
  return out;
}

}  // namespace makeover
