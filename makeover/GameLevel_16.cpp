#include "GameLevel_16.h"

#include <algorithm>
#include <set>
#include <string>

#include "Figure.h"
#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Config.h"
#include "app/Game.h"
#include "app/Shell.h"

namespace {

// The named parts of the screen that belong to her look; everything else named is a control,
// a hint, a sparkle or an advert, and stays out of the photo.
const std::set<std::string>& lookParts() {
  static const std::set<std::string> parts = [] {
    std::set<std::string> p;
    for (const auto* names : {&makeover::figureClips(), &makeover::paintPanels(), &makeover::washedHair()})
      p.insert(names->begin(), names->end());
    return p;
  }();
  return parts;
}

}  // namespace

GameLevel_16::~GameLevel_16() {
  if (flash_) screen.game.scene().clearTimeout(flash_);
}

void GameLevel_16::setUp() {
  // The finished look is cheered: the sparkles go off round her (and she is happy), and she
  // poses.
  for (const char* stars : {"stea1", "stea2", "stea3", "stea4"})
    if (eng::Clip* c = level.find(stars)) c->play();
  screen.pose();
  listen(el("Next_btn"), eng::EventType::Click, HANDLER(click16_fun));
  listen(el("Restart_btn"), eng::EventType::Click, HANDLER(click16_fun));
  listen(el("photo_btn"), eng::EventType::Click, HANDLER(photo_btn_fun));
}

std::vector<eng::Clip*> GameLevel_16::notTheLook() const {
  std::vector<eng::Clip*> out;
  for (std::size_t i = 0; i < level.numChildren(); ++i) {
    eng::Clip* c = level.childAt(i);
    const bool codeAdded = c->kind() == eng::Clip::Kind::Image;  // the promotional banners
    if (c->visible() && (codeAdded || (!c->name().empty() && !lookParts().count(c->name())))) out.push_back(c);
  }
  // Over the screen: the music button, the dialog, adverts.
  eng::Clip* root = game().scene().root();
  for (std::size_t i = 0; i < root->numChildren(); ++i) {
    eng::Clip* c = root->childAt(i);
    if (c->visible() && c->name() != "container") out.push_back(c);
  }
  return out;
}

eng::Rect GameLevel_16::photoArea() const {
  // She stands straight, her eyes on the line down her middle. (The paint panels and holders
  // reach further: their boxes hold their hidden controls too.)
  const eng::Clip* eyes = level.find("ochi");
  const eng::Rect her = eyes ? eyes->bounds() : eng::Rect{};
  const double w = game().scene().art().width, h = game().scene().art().height;
  if (her.empty()) return {0, 0, w, h};
  // A square as tall as the stage, with her in the middle, as far as the stage reaches.
  const double side = std::min(w, h);
  const double x0 = std::clamp((her.x0 + her.x1 - side) / 2, 0.0, w - side);
  return {x0, 0, x0 + side, side};
}

void GameLevel_16::photo_btn_fun() {
  sound(sfx::kShutter);
  eng::PhotoService* photos = game().services().photos;
  eng::AlbumService* album = game().services().album;
  if (photos || album) {
    // She looks at the camera as it clicks, so the photo never catches her eyes shut.
    screen.lookAtCamera();
    const eng::Rect area = photoArea();
    const std::vector<eng::Clip*> hidden = notTheLook();
    for (eng::Clip* c : hidden) c->hide();
    // a photo that cannot be kept is simply not kept
    if (photos) photos->save(game().scene(), kPhotoScale, area);
    // the same photo goes into the game's own album, where she can see it again
    if (album) album->keep(game().scene(), kAlbumScale, area, kAlbumSize);
    for (eng::Clip* c : hidden) c->show();
  }
  // The screen blinks white, as a camera does, and the print flies into the corner.
  el("photo_thumb").playFrom(2);
  eng::Clip& flash = el("photo_flash");
  flash.show();
  flash.playFrom(1);
  if (flash_) game().scene().clearTimeout(flash_);
  flash_ = game().scene().setTimeout(kFlashMs, [this] {
    flash_ = 0;
    el("photo_flash").hide();
  });
}

void GameLevel_16::click16_fun(eng::Event& e) {
  if (e.currentTarget->name() != "Restart_btn") return;
  // The screen's own Restart handler has already shown the title screen.
  main().ResumeSound(Config::RESUMESOUND);
  log("restart");
}
