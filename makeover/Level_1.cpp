#include "Level_1.h"

#include <algorithm>

#include "PromoSlot.h"
#include "StageTable.h"
#include "StaleHint.h"
#include "app/Config.h"
#include "app/Game.h"
#include "app/Hover.h"
#include "app/Shell.h"
#include "engine/soon_shown.h"
#include "unlocks/Lock.h"

using eng::EventType;

namespace {
constexpr std::string_view kBreakOverlay = "level_complete_mc";
constexpr std::string_view kCurtain = "ecran_negru";  // behind the advert
}  // namespace

Level_1::Level_1(eng::Clip& clip, Game& g, StageMaker makeStage)
    : MakeoverScreen(clip, g), makeStage_(std::move(makeStage)), reactions_(clip, g.scene()) {
  for (int n = 1; n <= makeover::stageCount(); ++n)
    self.setFrameAction(n, eng::FrameAction::stopAndRun([this, n] { enterStage(n); }));
  // The screen arrives on its first frame as soon as it is made: stage 1's set-up runs then.
  self.at("Restart_btn").listen(EventType::Click, HANDLER(Restart_btn_fun));
  Hover::wireButton(self.at("Morebtn"), HANDLER(Morebtn_fun));
  Hover::wireButton(self.at("yourLogoSmll"), HANDLER(Morebtn_fun));
  self.at("rate_us_btn").listen(EventType::Click, HANDLER(rate_us_btn_fun));
}

Level_1::~Level_1() {
  break_.reset();
  if (stage_) stage_->leave();
}

void Level_1::enterStage(int n) {
  if (n == 1 && game.services().ads.supported())
    game.services().ads.interstitialPreload(game.settings().interstitialUnitId);
  game.log("Level 1 tracing...");
  if (stage_) {
    stage_->leave();
    // The stage left may be the one whose handler is running now.
    game.scene().retireLater(std::move(stage_));
  }
  makeover::clearStaleHint(self, n);
  stage_ = makeStage_(n, *this);
  stage_->setUp();
  prepareStagesAfter(n);
}

// While a stage plays, what the stages it leads to add to the screen is made ready: the one its
// next leads to and the two after it in the table (a quick child, or the back of a later one),
// after the overlays of this stage named, which come first, and the advert where it comes: the
// pictures of an advert the client draws in the scene (which covers the curtain the moment it
// shows), or else the curtain, shown while an advert from outside the game comes up. A
// break that shows its overlay the moment it begins leaves no time to make the overlay then: it
// is named with the stage the break closes, and with the stages that lead to that one.
void Level_1::prepareStagesAfter(int n, std::initializer_list<std::string_view> overlays, bool advert) {
  const eng::SymbolDef* sym = self.symbol();
  if (!sym) return;
  const Shell* shell = Shell::getInstance();
  const eng::Matrix place = (shell ? shell->screenPlace() : eng::Matrix{}) * self.localMatrix();
  std::vector<int> stages;
  const makeover::StageRow& row = makeover::stageRow(n);
  if (row.next > 0) stages.push_back(row.next);
  for (int next = n + 1; next <= std::min(n + kStagesAhead, makeover::stageCount()); ++next)
    if (std::find(stages.begin(), stages.end(), next) == stages.end()) stages.push_back(next);
  std::vector<eng::SoonShown> soon;
  auto overlayAtOnce = [&](int s) {
    const std::optional<BreakPlacement>& placement = makeover::stageRow(s).advertBreak;
    if (placement && AdvertBreak::overlaysAtOnce(*placement))
      eng::addSpanPictures(*sym, s, kBreakOverlay, place, self.variant(), soon);
  };
  for (std::string_view overlay : overlays) eng::addSpanPictures(*sym, n, overlay, place, self.variant(), soon);
  if (overlays.size() == 0) overlayAtOnce(n);
  if (advert) {
    const std::size_t before = soon.size();
    game.services().ads.addInterstitialPictures(soon);
    if (soon.size() == before) eng::addSpanPictures(*sym, n, kCurtain, place, self.variant(), soon);
  }
  for (int s : stages) {
    eng::addFramePictures(*sym, s, place, self.variant(), soon, n);
    overlayAtOnce(s);
  }
  game.soonShown(std::move(soon));
}

void Level_1::startBreak(BreakPlacement placement) {
  if (break_) {
    // The break replaced may be the one whose handler is running now: it stops here and goes at
    // the end of the turn, holding nothing that may have gone by then.
    break_->drop();
    game.scene().retireLater(std::move(break_));
  }
  break_ = std::make_unique<AdvertBreak>(*this, placement);
  // The break's overlay and its advert are shown over this stage before the next one comes.
  prepareStagesAfter(stage(), {kBreakOverlay}, true);
  break_->start();
}

void Level_1::Restart_btn_fun() {
  game.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::SPLASH_SCREEN);
}

void Level_1::Morebtn_fun() {
  game.sfx().play(sfx::kTap);
  game.services().browser.open(game.settings().makerSiteUrl);
}

void Level_1::rate_us_btn_fun() {
  game.sfx().play(sfx::kTap);
  game.services().browser.open(game.settings().storePageUrl);
}

void Level_1::arata_baner() {
  std::weak_ptr<int> alive = life_;
  game.services().pictures.load(game.settings().promoBannerUrl, [this, alive](std::unique_ptr<eng::Image> img) {
    // A picture that arrives after the screen has gone, or none at all, shows nothing.
    if (alive.expired() || !img || img->width <= 0 || img->height <= 0) return;
    const makeover::PromoPlacement place = makeover::placeInPromoSlot(img->width, img->height);
    eng::Clip& banner = self.addChild(game.scene().createImage("promo_banner", std::move(img)));
    banner.setScale(place.scale, place.scale);
    banner.setPosition(place.at);
    // It has no action: a press on it goes to what lies under it.
    banner.setTakesPointer(false);
  });
}

bool Level_1::takeBackKey() {
  eng::Clip* popup = self.find("popUnity");
  RewardPopup* offer = popup ? popup->behaviour<RewardPopup>() : nullptr;
  return offer && offer->takeBackKey();
}
