#include "store_fields.h"

#include <nlohmann/json.hpp>

namespace platform {

std::optional<std::string> StoreFields::read(const std::string& field) const {
  auto it = fields_.find(field);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

void StoreFields::write(const std::string& field, const std::string& value) { fields_[field] = value; }

void StoreFields::decode(std::string_view text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return;
  for (auto& [k, v] : doc.items()) {
    if (v.is_string()) fields_[k] = v.get<std::string>();
    else if (v.is_number()) fields_[k] = v.dump();
  }
}

std::optional<std::string> StoreFields::encode(BadText bad) const {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : fields_) doc[k] = v;
  if (bad == BadText::Replace) return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  try {
    return doc.dump();
  } catch (const nlohmann::json::type_error&) {
    return std::nullopt;
  }
}

}  // namespace platform
