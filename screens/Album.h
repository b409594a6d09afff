// The album: the photos of her finished looks, newest first, six big thumbnails a page. A tap
// shows one large; the close buttons and the back key close the large photo, then the album.
#pragma once

#include <memory>

#include "app/BackKey.h"
#include "engine/clip.h"

class Game;

class Album : public eng::Behaviour, public TakesBackKey {
 public:
  static constexpr int kPerPage = 6;

  Album(eng::Clip& self, Game& game);
  bool takeBackKey() override;
  void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

 private:
  void showPage(int page);
  void photo_fun(eng::Event& e);  // photo1 .. photo6
  void page_prev_fun();
  void page_next_fun();
  void close_btn_fun();
  void viewer_close_fun();
  void closeViewer();
  // Asks the album for photo `index` and puts it into `holder`'s photo area when it comes,
  // unless the page or the large photo has changed by then.
  void load(int index, eng::Clip& holder);
  void place(eng::Clip& holder, std::unique_ptr<eng::Image> img);

  eng::Clip& self_;
  Game& game_;
  int count_ = 0;
  int page_ = 0;
  int viewing_ = -1;  // the photo shown large, or -1
  // Bumped whenever what the screen shows changes: a photo that arrives for an older view is dropped.
  std::shared_ptr<unsigned> view_ = std::make_shared<unsigned>(0);
};
