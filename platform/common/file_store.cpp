#include "file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kTempMark = ".json.tmp.";

// The folder of a store file, held open and locked while one copy of the game reads, merges and
// replaces a store, so that two copies flushing at once never lose each other's fields. The
// lock goes with the process, also when it is killed.
class FolderLock {
 public:
  explicit FolderLock(const std::string& dir)
      : fd_(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The bytes of a store file: only a regular file, never through a link, and at most the cap;
// anything else (a FIFO, a device, a folder, a link, a huge file) is no store.
std::optional<std::string> readStoreFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> out;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= kMaxStoreFileBytes) {
    std::string data(kMaxStoreFileBytes + 1, '\0');
    std::size_t got = 0;
    for (;;) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      if (got == data.size()) break;
    }
    if (got <= kMaxStoreFileBytes) {
      data.resize(got);
      out = std::move(data);
    }
  }
  ::close(fd);
  return out;
}

bool writeAll(int fd, const std::string& data) {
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

// A temporary file of our own: created afresh, never through a link someone left at its name.
int createTemp(const std::string& tmp) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), kFlags, 0644);
  return fd;
}

}  // namespace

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

FileStore::FileStore(std::string path) : path_(std::move(path)) { refresh(); }

// A store that cannot be read or parsed reads as empty; it is only replaced by a later flush.
void FileStore::refresh() { decode(readStoreFile(path_).value_or("")); }

bool FileStore::flush() {
  if (!hasUnsaved()) return true;  // nothing of ours to save: the file stays as it is
  FolderLock lock(folderOf(path_));
  if (lock.fd() < 0) return false;
  const std::optional<std::string> before = readStoreFile(path_);
  const std::optional<std::string> text = encodeOver(before.value_or(""), BadText::Refuse);
  if (!text) return false;  // a field or value that is not UTF-8 cannot be stored as JSON
  const std::string data = *text + "\n";
  if (before != data) {
    // Each process writes its own temporary file, so two games on one folder never mix theirs.
    const std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
    const int fd = createTemp(tmp);
    if (fd < 0) return false;
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || std::rename(tmp.c_str(), path_.c_str()) != 0) {
      ::unlink(tmp.c_str());
      return false;
    }
    ::fsync(lock.fd());  // the rename itself must reach the disk too
  }
  decode(data);
  saved();
  return true;
}

FileStoreService::FileStoreService(std::string dataDir) : dir_(std::move(dataDir)) {
  ::mkdir(dir_.c_str(), 0755);
  // Under the folder's lock no flush is under way, so every temporary file there was left by a
  // flush that never finished.
  FolderLock lock(dir_);
  if (lock.fd() < 0) return;
  DIR* d = ::fdopendir(::dup(lock.fd()));
  if (!d) return;
  while (const dirent* e = ::readdir(d))
    if (std::strstr(e->d_name, kTempMark)) ::unlinkat(lock.fd(), e->d_name, 0);
  ::closedir(d);
}

eng::Store& FileStoreService::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it == stores_.end())
    it = stores_.emplace(name, std::make_unique<FileStore>(dir_ + "/" + storeFileName(name))).first;
  else
    it->second->refresh();
  return *it->second;
}

}  // namespace platform
