/*
 * Turns a store's fields into JSON text and back, and keeps two maps in step: what a reader sees,
 * and what was written but not yet saved. A write goes into both, so a fresh decode can replace
 * the first map and lay the second over it again. Encoding starts from the unsaved map alone, so a
 * field that was merely read is not put back from memory.
 */
#include "store_fields.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

std::map<std::string, std::string> parseFields(std::string_view text) {
  std::map<std::string, std::string> fields;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends as no fields.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return fields;
  for (auto& [k, v] : doc.items()) {
    if (v.is_string()) fields[k] = v.get<std::string>();
    else if (v.is_number()) fields[k] = v.dump();
  }
  return fields;
}

std::optional<std::string> toJson(const std::map<std::string, std::string>& fields, bool replaceBadText) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : fields) doc[k] = v;
  if (replaceBadText) return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The strict dump throws type_error on text that is not UTF-8; that becomes nullopt here.
  try {
    return doc.dump();
  } catch (const nlohmann::json::type_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> StoreFields::read(const std::string& field) const {
  auto it = fields_.find(field);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

void StoreFields::write(const std::string& field, const std::string& value) {
  fields_[field] = value;
  unsaved_[field] = value;
}

void StoreFields::decode(std::string_view text) {
  fields_ = parseFields(text);
  for (const auto& [k, v] : unsaved_) fields_[k] = v;
}

std::optional<std::string> StoreFields::encodeOver(std::string_view kept, BadText bad) const {
  std::map<std::string, std::string> merged = parseFields(kept);
  for (const auto& [k, v] : unsaved_) merged[k] = v;
  return toJson(merged, bad == BadText::Replace);
}

std::optional<std::string> StoreFields::encodeUnsaved(BadText bad) const {
  return toJson(unsaved_, bad == BadText::Replace);
}

}  // namespace platform
