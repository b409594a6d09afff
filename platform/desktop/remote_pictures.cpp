#include "remote_pictures.h"

#include <curl/curl.h>

#include <chrono>

#include "http_fetch.h"
#include "picture_decoding.h"
#include "platform/common/web_address.h"

namespace platform {

namespace {

// How long quitting gives the worker to notice: an idle worker leaves at once, one in a
// transfer or a decode at its next check, well within this.
constexpr auto kQuitGrace = std::chrono::milliseconds(50);

}  // namespace

RemotePictures::RemotePictures() : shared_(std::make_shared<Shared>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);  // before any thread of ours uses curl
  worker_ = std::thread([shared = shared_] { work(shared); });
}

RemotePictures::~RemotePictures() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_all();
  if (shared_->wake.wait_for(lock, kQuitGrace, [&] { return shared_->finished; })) {
    lock.unlock();
    worker_.join();
    curl_global_cleanup();
  } else {
    // Stuck in a system call or between two checks: it ends by itself, or with the process.
    // curl stays initialised for it.
    lock.unlock();
    worker_.detach();
  }
}

void RemotePictures::load(const std::string& url, Done done) {
  const std::uint64_t id = ++lastId_;
  waiting_[id] = std::move(done);
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Anything but a web address is answered at the next turn without going to the network.
  if (!isWebAddress(url)) shared_->answers.push_back({id, nullptr});
  else shared_->requests.push_back({id, url});
  shared_->wake.notify_all();
}

void RemotePictures::work(const std::shared_ptr<Shared>& s) {
  for (;;) {
    Request r;
    {
      std::unique_lock<std::mutex> lock(s->mutex);
      s->wake.wait(lock, [&] { return s->stopping || !s->requests.empty(); });
      if (s->stopping) break;
      r = std::move(s->requests.front());
      s->requests.pop_front();
    }
    std::unique_ptr<eng::Image> image;
    if (std::optional<std::string> body = fetchLimited(r.url, s->stopping)) image = decodePicture(*body, s->stopping);
    std::lock_guard<std::mutex> lock(s->mutex);
    s->answers.push_back({r.id, std::move(image)});
  }
  std::lock_guard<std::mutex> lock(s->mutex);
  s->finished = true;
  s->wake.notify_all();
}

bool RemotePictures::deliver(eng::Scene& scene) {
  std::vector<Answer> ready;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (shared_->answers.empty()) return false;
    ready.swap(shared_->answers);
  }
  for (Answer& a : ready) {
    auto it = waiting_.find(a.id);
    if (it == waiting_.end()) continue;
    Done done = std::move(it->second);
    waiting_.erase(it);
    scene.turn([&] { done(std::move(a.image)); });
  }
  return true;
}

}  // namespace platform
