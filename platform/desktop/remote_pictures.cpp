#include "remote_pictures.h"

#include <curl/curl.h>

#include "http_fetch.h"
#include "picture_decoding.h"
#include "platform/common/web_address.h"

namespace platform {

RemotePictures::RemotePictures() : shared_(std::make_shared<Shared>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);  // before any thread of ours uses curl
  worker_ = std::thread([shared = shared_] { work(shared); });
}

// The worker wakes at once between requests, and a transfer or a decode looks at `stopping`
// every few milliseconds whatever the network does, so quitting waits no longer than that and
// no thread of ours outlives the loader.
RemotePictures::~RemotePictures() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
  }
  worker_.join();
  curl_global_cleanup();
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
