// The fields of one local store and their JSON text, the same wherever the text is kept (a file
// on the desktop, the page's storage in the browser): one object of string fields. Numbers
// written by hand read as their text; anything else in the text is ignored.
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
  // Text that is not a JSON object reads as no fields.
  void decode(std::string_view text);
  // What to do with a field or value that is not UTF-8, which JSON cannot hold.
  enum class BadText { Refuse, Replace };
  // The fields as one line of JSON; none when refused.
  std::optional<std::string> encode(BadText bad) const;

 private:
  std::map<std::string, std::string> fields_;
};

}  // namespace platform
