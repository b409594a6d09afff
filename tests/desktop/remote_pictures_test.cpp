// Remote pictures against a small web server on the loopback: what is fetched, what is refused
// (other protocols, too many redirects, too many bytes, no picture), and the answer reaching the
// game on its own thread.
#include <arpa/inet.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "platform/desktop/http_fetch.h"
#include "platform/desktop/remote_pictures.h"

namespace {

// A 1 x 1 PNG.
std::string onePixelPng() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      s,
      [](void* out, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(s);
  return bytes;
}
const std::string kPng = onePixelPng();

// Answers each request by its path: a picture, text, redirects (/hops/N goes N more times),
// and bodies too large, with and without a declared length.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 8);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  static std::string reply(const std::string& status, const std::string& headers, const std::string& body,
                           bool withLength = true) {
    std::string r = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers;
    if (withLength) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
  }
  std::string answer(const std::string& path) const {
    if (path == "/pic.png") return reply("200 OK", "", kPng);
    if (path == "/text") return reply("200 OK", "", "not a picture");
    if (path.rfind("/hops/", 0) == 0) {
      const int n = std::stoi(path.substr(6));
      if (n == 0) return reply("200 OK", "", kPng);
      return reply("302 Found", "Location: /hops/" + std::to_string(n - 1) + "\r\n", "");
    }
    if (path == "/to-file") return reply("302 Found", "Location: file:///etc/hostname\r\n", "");
    const std::string big = kPng + std::string(3 * 1024 * 1024, '\0');
    if (path == "/big") return reply("200 OK", "", big);
    if (path == "/big-unannounced") return reply("200 OK", "", big, false);
    return reply("404 Not Found", "", "");
  }
  void serve() {
    while (!stop_) {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string req;
      char buf[1024];
      while (req.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        req.append(buf, static_cast<std::size_t>(n));
      }
      const std::size_t sp = req.find(' ');
      const std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
      if (path == "/never") {
        // Sends the headers and a byte, then nothing more until the server stops: a transfer
        // that never finishes.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n\x89";
        send(c, head.data(), head.size(), MSG_NOSIGNAL);
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        close(c);
        continue;
      }
      const std::string out = answer(path);
      for (std::size_t done = 0; done < out.size();) {
        const ssize_t n = send(c, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class RemotePictureTest : public testing::Test {
 protected:
  // The server is on this machine, whatever proxy the environment names.
  RemotePictureTest() { setenv("no_proxy", "127.0.0.1", 1); }
  LoopbackServer server;
  std::atomic<bool> cancel{false};
};

TEST_F(RemotePictureTest, FetchesWithinTheLimits) {
  struct Case {
    const char* path;
    bool fetched;
  };
  for (const Case& c : {Case{"/pic.png", true}, Case{"/text", true}, Case{"/hops/3", true}, Case{"/hops/4", false},
                        Case{"/to-file", false}, Case{"/big", false}, Case{"/big-unannounced", false},
                        Case{"/missing", false}}) {
    const auto body = platform::fetchLimited(server.url(c.path), cancel);
    EXPECT_EQ(body.has_value(), c.fetched) << c.path;
  }
  EXPECT_FALSE(platform::fetchLimited("file:///etc/hostname", cancel));
  EXPECT_FALSE(platform::fetchLimited("ftp://127.0.0.1/x.png", cancel));
}

TEST_F(RemotePictureTest, AnswersReachTheGameInItsTurns) {
  eng::ArtPack art;
  eng::Scene scene(art);
  platform::RemotePictures pictures;
  std::map<std::string, int> answers;  // path -> width, 0 for none
  const std::thread::id game = std::this_thread::get_id();
  for (const char* path : {"/pic.png", "/text", "/big", "javascript:alert(1)"}) {
    const std::string p = path;
    const std::string url = p[0] == '/' ? server.url(p) : p;
    pictures.load(url, [&, p](std::unique_ptr<eng::Image> img) {
      EXPECT_EQ(std::this_thread::get_id(), game);
      answers[p] = img ? img->width : 0;
    });
  }
  EXPECT_TRUE(answers.empty());  // nothing is answered inside load()
  for (int i = 0; i < 500 && answers.size() < 4; ++i) {
    pictures.deliver(scene);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::map<std::string, int> expected = {
      {"/pic.png", 1}, {"/text", 0}, {"/big", 0}, {"javascript:alert(1)", 0}};
  EXPECT_EQ(answers, expected);
}

// The threads of this process now.
std::size_t threadsRunning() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Quitting while a transfer hangs and more requests wait behind it returns at once, and ends
// the worker instead of leaving it behind (a thread still ending as the process exits is what
// trips the leak checker's exit scan). The bound is generous for a loaded machine and still far
// below the transfer's own timeout (10 s), which is what a loader that ignored quitting would
// wait for.
TEST_F(RemotePictureTest, QuittingWithRequestsOwedDoesNotWaitAndLeavesNoThread) {
  const std::size_t threadsBefore = threadsRunning();
  auto pictures = std::make_unique<platform::RemotePictures>();
  std::atomic<bool> called{false};
  pictures->load(server.url("/never"), [&](auto) { called = true; });
  for (int i = 0; i < 3; ++i) pictures->load(server.url("/big-unannounced"), [&](auto) { called = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first transfer is under way
  {
    auto quit = std::async(std::launch::async, [&] { pictures.reset(); });
    ASSERT_EQ(quit.wait_for(std::chrono::seconds(4)), std::future_status::ready)
        << "quitting waited for a transfer that never finishes";
  }  // the future's thread is joined here
  EXPECT_FALSE(called);
  EXPECT_EQ(threadsRunning(), threadsBefore) << "the worker was left running";
}

}  // namespace
