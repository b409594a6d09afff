// Remote pictures for the scene: fetched and decoded on a worker thread, handed back to the game
// on its own thread by deliver(), which the window's loop calls every turn. The game never
// waits for the network.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene.h"
#include "engine/services/remote_picture.h"

namespace platform {

class RemotePictures : public eng::RemotePictureLoader {
 public:
  RemotePictures();
  // Cancels the transfer under way and waits for the worker; answers still owed are dropped.
  ~RemotePictures() override;
  RemotePictures(const RemotePictures&) = delete;
  RemotePictures& operator=(const RemotePictures&) = delete;

  void load(const std::string& url, std::function<void(std::unique_ptr<eng::Image>)> done) override;
  // Calls the `done` of every request that has an answer, each as a turn of the game; whether
  // there was any.
  bool deliver(eng::Scene& scene);

 private:
  using Done = std::function<void(std::unique_ptr<eng::Image>)>;
  struct Request {
    std::uint64_t id;
    std::string url;
  };
  struct Answer {
    std::uint64_t id;
    std::unique_ptr<eng::Image> image;
  };
  void work();

  // The game's thread only.
  std::map<std::uint64_t, Done> waiting_;
  std::uint64_t lastId_ = 0;

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;
  std::vector<Answer> answers_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace platform
