// The fields of one local store and their JSON text, the same wherever the text is kept (a file
// on the desktop, the page's storage in the browser): one object of string fields. Numbers
// written by hand read as their text; anything else in the text is ignored.
//
// Two copies of the game (two windows, two tabs) may share the stores, so a store remembers which
// fields it wrote since it last saved: only those are saved, over what is kept at that moment,
// and a store with nothing new is never written back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/store.h"

namespace platform {

class StoreFields : public eng::Store {
 public:
  std::optional<std::string> read(const std::string& field) const override;
  void write(const std::string& field, const std::string& value) override;

 protected:
  // The kept text, read afresh: its fields, with those written and not yet saved over them.
  // Text that is not a JSON object reads as no fields.
  void decode(std::string_view text);
  // What to do with a field or value that is not UTF-8, which JSON cannot hold.
  enum class BadText { Refuse, Replace };
  // The unsaved fields over those of the kept text, as one line of JSON; none when refused.
  std::optional<std::string> encodeOver(std::string_view kept, BadText bad) const;
  // Only the unsaved fields, as one line of JSON, for a keeper that merges them itself.
  std::optional<std::string> encodeUnsaved(BadText bad) const;
  bool hasUnsaved() const { return !unsaved_.empty(); }
  // The unsaved fields have been kept.
  void saved() { unsaved_.clear(); }

 private:
  std::map<std::string, std::string> fields_;
  std::map<std::string, std::string> unsaved_;
};

}  // namespace platform
