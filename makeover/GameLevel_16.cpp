#include "GameLevel_16.h"

#include <set>
#include <string>

#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Config.h"
#include "app/Game.h"
#include "app/Shell.h"

namespace {

// The named parts of the screen that belong to her look; everything else named is a control,
// a hint, a sparkle or an advert, and stays out of the photo.
// Her eyes and hair, every paint panel and every holder of a chosen item.
const std::set<std::string>& lookParts() {
  static const std::set<std::string> parts = [] {
    std::set<std::string> p = {"ochi", "par", "anim_par"};
    for (const makeover::StageRow& r : makeover::stageTable())
      for (const std::string* name : {&r.panel, &r.holder})
        if (!name->empty()) p.insert(*name);
    return p;
  }();
  return parts;
}

}  // namespace

GameLevel_16::~GameLevel_16() {
  if (flash_) screen.game.scene().clearTimeout(flash_);
}

void GameLevel_16::setUp() {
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

void GameLevel_16::photo_btn_fun() {
  sound(sfx::kShutter);
  if (eng::PhotoService* photos = game().services().photos) {
    const std::vector<eng::Clip*> hidden = notTheLook();
    for (eng::Clip* c : hidden) c->hide();
    photos->save(game().scene(), kPhotoScale);  // a photo that cannot be kept is simply not kept
    for (eng::Clip* c : hidden) c->show();
  }
  // The screen blinks white, as a camera does.
  eng::Clip& flash = el("photo_flash");
  flash.show();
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
