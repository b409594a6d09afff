// Local stores as files: one JSON file per store in a data folder, replaced atomically on flush
// so that a crash leaves either the old or the new contents, never a damaged file.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/store.h"
#include "store_fields.h"

namespace platform {

// The file name of a store: letters, digits, '_' and '-' stand for themselves, every other byte
// is written as %XX, so no store name can reach outside the data folder.
std::string storeFileName(const std::string& storeName);

class FileStore : public StoreFields {
 public:
  explicit FileStore(std::string path);
  bool flush() override;

 private:
  std::string path_;
};

class FileStoreService : public eng::StoreService {
 public:
  explicit FileStoreService(std::string dataDir);
  eng::Store& open(const std::string& name) override;
  const std::string& dataDir() const { return dir_; }

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

}  // namespace platform
