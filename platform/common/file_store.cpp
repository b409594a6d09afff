#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

std::string storeFileName(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (out.empty()) out = "%";
  return out + ".json";
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  // A store that cannot be read or parsed reads as empty; it is only replaced by a later flush.
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  decode(ss.str());
}

static bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool FileStore::flush() {
  const std::optional<std::string> text = encode(BadText::Refuse);
  if (!text) return false;  // a field or value that is not UTF-8 cannot be stored as JSON
  const std::string data = *text + "\n";
  // Each process writes its own temporary file, so two games on one folder never mix theirs.
  const std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(tmp.c_str(), path_.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  const std::string dir = path_.substr(0, path_.find_last_of('/'));
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

FileStoreService::FileStoreService(std::string dataDir) : dir_(std::move(dataDir)) {
  ::mkdir(dir_.c_str(), 0755);
}

eng::Store& FileStoreService::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it == stores_.end())
    it = stores_.emplace(name, std::make_unique<FileStore>(dir_ + "/" + storeFileName(name))).first;
  return *it->second;
}

}  // namespace platform
