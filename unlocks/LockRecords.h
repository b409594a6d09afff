// The locks over premium items: one record per stage that has one.
#pragma once

#include <string>
#include <vector>

struct LockRecord {
  int stage;
  std::string clip;   // the lock on the makeover screen
  std::string store;  // the local store that remembers the unlock
  std::string field;
  std::string shownLog() const { return clip + "_vizibil"; }
  std::string hiddenLog() const { return clip + "_invizibil"; }
};

const std::vector<LockRecord>& lockRecords();
const LockRecord* lockRecordFor(int stage);
