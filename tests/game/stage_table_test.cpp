// The stage table: the game's own holds together, and a table that does not is refused.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "makeover/StageTable.h"
#include "makeover/Stages.h"

using makeover::StageKind;
using makeover::StageRow;

TEST(StageTable, TheGamesTableHoldsTogether) {
  const auto& rows = makeover::stageTable();
  ASSERT_EQ(rows.size(), 16u);
  std::set<std::string> clips, stores;
  for (const StageRow& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.stage));
    if (!r.setup.empty()) {
      EXPECT_TRUE(knownSetUp(r.setup)) << r.setup;
    }
    // Kinds without a set-up of their own need one named.
    if (r.kind == StageKind::Steps || r.kind == StageKind::Hub || r.kind == StageKind::Finish) {
      EXPECT_FALSE(r.setup.empty());
    }
    // The wardrobe plays the screen on to the next frame, and its choices need a holder.
    if (r.kind == StageKind::ChoiceGrid && !r.items.empty()) {
      EXPECT_EQ(r.next, r.stage + 1);
      EXPECT_FALSE(r.holder.empty());
    }
    if (r.kind == StageKind::Paint) {
      EXPECT_FALSE(r.panel.empty());
    }
    if (r.advertBreak) {
      EXPECT_GT(r.next, 0);
    }
    if (r.lock) {
      EXPECT_TRUE(clips.insert(r.lock->clip).second) << "two stages share " << r.lock->clip;
      EXPECT_TRUE(stores.insert(r.lock->store).second) << "two locks share " << r.lock->store;
    }
  }
  EXPECT_EQ(clips.size(), 11u);
  EXPECT_EQ(makeover::wardrobeRows().size(), 7u);
  EXPECT_EQ(makeover::stageRow(4).lock->store, "SaveData");  // the first lock's store has no suffix
  // The stage graph as the screen's buttons walk it.
  EXPECT_EQ(makeover::stageNamed("face care").next, 3);
  EXPECT_EQ(makeover::stageNamed("hair colour").back, 7);
  EXPECT_EQ(makeover::stageNamed("flowers").back, 13);  // back skips the necklaces
  EXPECT_EQ(makeover::stageNamed("flowers").next, 16);
  EXPECT_EQ(makeover::stageNamed("blouses").back, 0);
}

TEST(StageTable, ATableThatDoesNotHoldIsRefused) {
  struct Case {
    const char* what;
    const char* json;
  };
  const Case cases[] = {
      {"not a table", R"([1, 2])"},
      {"two stages of one name", R"({"stages": [{"name": "a", "kind": "hub"}, {"name": "a", "kind": "hub"}]})"},
      {"an unknown kind", R"({"stages": [{"name": "a", "kind": "dance"}]})"},
      {"a target that is no stage", R"({"stages": [{"name": "a", "kind": "hub", "next": "b"}]})"},
      {"an unknown break", R"({"stages": [{"name": "a", "kind": "hub", "break": "C"}]})"},
      {"a lock without its store", R"({"stages": [{"name": "a", "kind": "paint", "lock": {"clip": "l"}}]})"},
      {"no kind", R"({"stages": [{"name": "a"}]})"},
      {"no name", R"({"stages": [{"kind": "hub"}]})"},
  };
  for (const Case& c : cases) EXPECT_THROW(makeover::parseStageTable(c.json), std::invalid_argument) << c.what;
}

// Rows are numbered by their place; targets go by name, and a choice grid leads on to the row
// after it, so a category slots in between two others as one row.
TEST(StageTable, ARowReadsAsWritten) {
  const auto rows = makeover::parseStageTable(R"({"stages": [
      {"name": "shoes", "kind": "choice grid", "items": "pantofi", "holder": "pantofi_holder"},
      {"name": "hats", "kind": "choice grid", "back": "shoes", "items": "hats", "holder": "hats_holder",
       "remove": "x_btn_hats", "break": "B", "lock": {"clip": "lockh", "store": "SaveDatah", "field": "videoh"}},
      {"name": "finish", "kind": "finish", "setup": "GameLevel_16", "back": "hats"}]})");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].next, 2);
  const StageRow& r = rows[1];
  EXPECT_EQ(r.stage, 2);
  EXPECT_EQ(r.kind, StageKind::ChoiceGrid);
  EXPECT_EQ(r.next, 3);
  EXPECT_EQ(r.back, 1);
  EXPECT_EQ(r.items, "hats");
  EXPECT_EQ(r.holder, "hats_holder");
  EXPECT_EQ(r.remove, "x_btn_hats");
  EXPECT_EQ(r.advertBreak, BreakPlacement::B);
  ASSERT_TRUE(r.lock);
  EXPECT_EQ(r.lock->field, "videoh");
  EXPECT_EQ(r.lock->shownLog(), "lockh_vizibil");
  EXPECT_EQ(rows[2].back, 2);
  EXPECT_EQ(rows[2].next, 0);
  EXPECT_FALSE(rows[2].advertBreak);
}
