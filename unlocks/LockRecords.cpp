#include "LockRecords.h"

namespace {

LockRecord record(int stage, const std::string& suffix) {
  return {stage, "lock" + suffix, "SaveData" + suffix, "video" + suffix};
}

}  // namespace

const std::vector<LockRecord>& lockRecords() {
  static const std::vector<LockRecord> records = [] {
    // The suffixes follow no sequence; each name is used as it stands.
    std::vector<LockRecord> r = {
        record(4, "1"),     record(5, "222"),  record(7, "abc2"), record(8, "333"),
        record(9, "444"),   record(10, "555"), record(11, "777"), record(12, "888"),
        record(13, "999"),  record(14, "abc"), record(15, "abc1"),
    };
    r[0].store = "SaveData";  // the first lock's store has no suffix; its field keeps it
    return r;
  }();
  return records;
}

const LockRecord* lockRecordFor(int stage) {
  for (const LockRecord& r : lockRecords())
    if (r.stage == stage) return &r;
  return nullptr;
}
