#include "remote_pictures.h"

#include <curl/curl.h>

#include "http_fetch.h"
#include "picture_decoding.h"
#include "platform/common/web_address.h"

namespace platform {

RemotePictures::RemotePictures() {
  curl_global_init(CURL_GLOBAL_DEFAULT);  // before any thread of ours uses curl
  worker_ = std::thread([this] { work(); });
}

RemotePictures::~RemotePictures() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  curl_global_cleanup();
}

void RemotePictures::load(const std::string& url, Done done) {
  const std::uint64_t id = ++lastId_;
  waiting_[id] = std::move(done);
  std::lock_guard<std::mutex> lock(mutex_);
  // Anything but a web address is answered at the next turn without going to the network.
  if (!isWebAddress(url)) answers_.push_back({id, nullptr});
  else requests_.push_back({id, url});
  wake_.notify_all();
}

void RemotePictures::work() {
  for (;;) {
    Request r;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !requests_.empty(); });
      if (stopping_) return;
      r = std::move(requests_.front());
      requests_.pop_front();
    }
    std::unique_ptr<eng::Image> image;
    if (std::optional<std::string> body = fetchLimited(r.url, stopping_)) image = decodePicture(*body);
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back({r.id, std::move(image)});
  }
}

bool RemotePictures::deliver(eng::Scene& scene) {
  std::vector<Answer> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (answers_.empty()) return false;
    ready.swap(answers_);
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
