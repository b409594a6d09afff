// Local stores as files: one JSON file per store in a data folder, replaced atomically on flush
// so that a crash leaves either the old or the new contents, never a damaged file. Two copies of
// the game may share the folder: a flush saves only the fields this copy wrote, over what the
// file holds at that moment, so neither copy undoes what the other saved.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/services/store.h"
#include "store_fields.h"

namespace platform {

// The file name of a store: letters, digits, '_' and '-' stand for themselves, every other byte
// is written as %XX, so no store name can reach outside the data folder.
std::string storeFileName(const std::string& storeName);

// A store file larger than this is not one the game wrote: it reads as empty.
inline constexpr std::size_t kMaxStoreFileBytes = 64 * 1024;

class FileStore : public StoreFields {
 public:
  explicit FileStore(std::string path);
  // Saves the fields written since the last save; with none, it touches nothing and succeeds.
  bool flush() override;
  // Reads the file again (another copy of the game may have saved since), keeping what this
  // copy wrote and has not saved yet.
  void refresh();

 private:
  std::string path_;
};

class FileStoreService : public eng::StoreService {
 public:
  // Makes the folder if needed and removes the temporary files of flushes that were killed.
  explicit FileStoreService(std::string dataDir);
  // The store of that name, read afresh from its file.
  eng::Store& open(const std::string& name) override;
  const std::string& dataDir() const { return dir_; }

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

}  // namespace platform
