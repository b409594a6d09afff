// A lock over premium items: its clip on the screen, and the local store and field that
// remember its unlock. Where each lock sits is the business of the screen that has it.
#pragma once

#include <string>

struct LockRecord {
  std::string clip;   // the lock on the screen
  std::string store;  // the local store that remembers the unlock
  std::string field;
  std::string shownLog() const { return clip + "_vizibil"; }
  std::string hiddenLog() const { return clip + "_invizibil"; }
};
