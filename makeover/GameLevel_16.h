// Stage 16, the finished look: Restart brings back what the closing break hid, and the camera
// keeps a photo of the look.
#pragma once

#include <vector>

#include "Stage.h"
#include "engine/scene.h"

class GameLevel_16 : public Stage {
 public:
  using Stage::Stage;
  ~GameLevel_16() override;
  void setUp() override;

  static constexpr double kFlashMs = 250;
  static constexpr double kPhotoScale = 2;
  static constexpr double kAlbumScale = 1;  // the album shows photos at most this large
  static constexpr int kAlbumSize = 24;      // beyond that the oldest photo goes

 private:
  void click16_fun(eng::Event& e);  // Next_btn and Restart_btn share it; it acts on Restart
  void photo_btn_fun();
  // Everything of the screen that is not the character or her background.
  std::vector<eng::Clip*> notTheLook() const;
  // The part of the stage the photo keeps: all of her, in the middle.
  eng::Rect photoArea() const;

  eng::Scene::TimerId flash_ = 0;
};
