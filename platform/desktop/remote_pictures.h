// Remote pictures for the scene: fetched and decoded on a worker thread, handed back to the game
// on its own thread by deliver(), which the window's loop calls every turn. The game never
// waits for the network, not even when it quits: it only waits for the worker to notice.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene.h"
#include "engine/services/remote_picture.h"

namespace platform {

class RemotePictures : public eng::RemotePictureLoader {
 public:
  RemotePictures();
  // Tells the worker to stop, drops the answers still owed and waits for the worker to end,
  // which a transfer or a decode in progress lets it do within a few tens of milliseconds.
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
  // What the worker shares with the game.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> requests;
    std::vector<Answer> answers;
    std::atomic<bool> stopping{false};
  };
  static void work(const std::shared_ptr<Shared>& shared);

  // The game's thread only.
  std::map<std::uint64_t, Done> waiting_;
  std::uint64_t lastId_ = 0;

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace platform
