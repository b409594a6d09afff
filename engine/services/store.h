// Local key-value stores, one per name, that outlive the game.
#pragma once

#include <optional>
#include <string>

namespace eng {

class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<std::string> read(const std::string& field) const = 0;
  virtual void write(const std::string& field, const std::string& value) = 0;
  // Makes what was written survive a crash; false if it could not be saved.
  virtual bool flush() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  // The store of that name; the same object for the same name during a run.
  virtual Store& open(const std::string& name) = 0;
};

}  // namespace eng
