// Fuzz target: a local store read from arbitrary bytes, then read, written and flushed.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_temp_dir.h"
#include "platform/common/file_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = fuzz::tempDir("store").string();
  std::ofstream(dir + "/SaveData.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::FileStoreService stores(dir);
  eng::Store& s = stores.open("SaveData");
  const auto v = s.read("video1");
  s.write("video1", v ? *v + "1" : "2");
  s.write(std::string(reinterpret_cast<const char*>(data), size < 16 ? size : 16), "x");
  if (!s.flush()) return 0;  // a field that is not UTF-8: refused, not a crash
  platform::FileStoreService again(dir);
  if (again.open("SaveData").read("video1") != s.read("video1")) __builtin_trap();  // a flush reads back
  return 0;
}
