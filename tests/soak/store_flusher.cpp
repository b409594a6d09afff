// Flushes one store over and over, for the test that kills it with SIGKILL at random moments:
// it reads the count the store holds, prints "start N", then writes N+1, N+2, ... flushing each
// and printing "flushed K" once flush() has returned true.
#include <cstdio>
#include <string>

#include "platform/common/file_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_flusher DATA_DIR\n");
    return 2;
  }
  platform::FileStoreService stores(argv[1]);
  eng::Store& store = stores.open("Soak");
  long n = 0;
  if (auto v = store.read("count")) n = std::stol(*v);
  std::printf("start %ld\n", n);
  std::fflush(stdout);
  for (;;) {
    ++n;
    store.write("count", std::to_string(n));
    // A longer value now and then, so the file's size changes as it is replaced.
    store.write("pad", std::string(static_cast<std::size_t>(n % 7) * 100, 'x'));
    if (!store.flush()) return 1;
    std::printf("flushed %ld\n", n);
    std::fflush(stdout);
  }
}
