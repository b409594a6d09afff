/*
 * Lets the player pick a colour and paint strokes that masca clips. A swatch click stores the
 * colour, sets the stroke style and makes the brush follow the pointer; a press on hit_area then
 * starts a stroke, moves extend it and a release ends it. The handlers share the drawing flag,
 * which anything that interrupts a stroke must clear. The stroke layer exists only once setUp has
 * run, so strokes() and describe() must not be called before that.
 */
#include "PaintPanel.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/format.h"

using eng::EventType;

PaintPanel::PaintPanel(eng::Clip& self, Game& game, PanelParams params)
    : self_(self),
      game_(game),
      params_(std::move(params)),
      hit_area(self.at("hit_area")),
      masca(self.at("masca")),
      pensula(self.at("pensula")),
      suport(self.at("suport")) {
  // setUp calls virtual hooks, and during this constructor they would reach only the versions of
  // PaintPanel, not those of the derived panel. As a frame action it can run once the whole panel
  // is built.
  self_.setFrameAction(1, eng::FrameAction::run([this] { setUp(); }));
}

eng::Clip& PaintPanel::swatch(int n) const { return self_.at(params_.swatchPrefix + std::to_string(n)); }

void PaintPanel::setUp() {
  drawing = false;
  // The layer must come before artist(), which writes the stroke style into it.
  shapes_ = &self_.addChildAt(game_.scene().createStrokes("shapes"), params_.strokeLayerPosition);
  setControlsVisible(false);
  artist();
  listenAfterArtist();
  pensula.hide();
  listenControls();
  listenAfterControls();
}

void PaintPanel::setControlsVisible(bool visible) {
  suport.setVisible(visible);
  self_.at(params_.resetName).setVisible(visible);
  for (const char* name : extraControls()) self_.at(name).setVisible(visible);
  for (int n = 1; n <= swatchCount(); ++n) swatch(n).setVisible(visible);
}

void PaintPanel::closeControls() {
  setControlsVisible(false);
  pensula.hide();
  pensula.stopFollowing();
  drawing = false;
}

void PaintPanel::listenControls() {
  for (int n = 1; n <= swatchCount(); ++n) swatch(n).listen(EventType::Click, HANDLER(machiaj_fun));
  self_.at(params_.resetName).listen(EventType::Click, HANDLER(reset_fun));
}

void PaintPanel::setStyle(double width) { shapes_->strokes()->setStyle({width, cp_}); }

void PaintPanel::artist() {
  // Each swatch press comes through here, so the width goes back to the panel's own and replaces
  // any other width set through setStyle.
  setStyle(params_.width);
  // Listening again adds nothing, so each event on the area runs each handler once.
  hit_area.listen(EventType::Down, HANDLER(startDrawing));
  hit_area.listen(EventType::Move, HANDLER(draw));
  hit_area.listen(EventType::Up, HANDLER(stopDrawing));
  // A finger lifted off the area and set down elsewhere must not draw a line across the face.
  releases_.listen(game_.scene().releases(), EventType::Up, HANDLER(stopDrawing));
}

// Showing all the others also brings back the swatch that was picked before.
void PaintPanel::viz(int n) {
  for (int k = 1; k <= swatchCount(); ++k) swatch(k).setVisible(k != n);
}

// The swatch number is not needed because the colour is already in cp_, so cp_ must be set before
// this call.
void PaintPanel::showColourOnBrush(int) { pensula.at("varf_machiaj").setTint(cp_); }

void PaintPanel::machiaj_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();
  const int n = std::stoi(name.substr(params_.swatchPrefix.size()));
  viz(n);
  game_.sfx().play(sfx::kSwatch);
  // A click on machiaj3 gives n = 3 and takes colours[2]. The index stays in range because only
  // swatches 1 to swatchCount() have this listener. The colour is stored first, since both the
  // brush and the stroke style read it.
  cp_ = params_.colours[n - 1];
  showColourOnBrush(n);
  artist();
  pensula.show();
  pensula.followPointer();
  pensula.setPosition(self_.pointerLocal());
  self_.emit(kPicked);
}

void PaintPanel::startDrawing() {
  // The brush must lie over the area, shown or not.
  if (!pensula.overlaps(hit_area)) return;
  const eng::Point p = self_.pointerLocal();
  eng::StrokeLayer& layer = *shapes_->strokes();
  layer.moveTo(p);
  layer.lineTo(p);  // a dot as wide as the stroke
  // The mask is attached as each stroke starts, not in setUp.
  shapes_->setMask(&masca);
  drawing = true;
  game_.log("clik");
  game_.sfx().play(sfx::kBrush);
}

void PaintPanel::draw() {
  // Moves reach the area without a press as well, and those must not add to the strokes.
  if (!drawing) return;
  shapes_->strokes()->lineTo(self_.pointerLocal());
}

void PaintPanel::stopDrawing() { drawing = false; }

void PaintPanel::reset_fun() {
  game_.sfx().play(sfx::kTap);
  drawing = false;  // the pen goes back to the origin: a stroke going on would start there
  shapes_->strokes()->clear();
  // cp_ keeps its colour, but the layer has no style until setStyle runs again, as it does through
  // artist() on the next swatch press.
  shapes_->strokes()->clearStyle();
  pensula.hide();
  for (int n = 1; n <= swatchCount(); ++n) swatch(n).show();
}

void PaintPanel::describe(std::vector<std::pair<std::string, std::string>>& out) const {
  const eng::StrokeLayer& s = strokes();
  char colour[16];
  // Six digits with the prefix and the terminator take 9 of the 16 bytes. Without a style this
  // prints 0x000000, the same as black, and the style entry below tells the two apart.
  std::snprintf(colour, sizeof colour, "0x%06X", s.style() ? s.style()->colour : 0u);
  out.push_back({"segments", std::to_string(s.segments().size())});
  out.push_back({"width", eng::formatNumber(s.style() ? s.style()->width : 0)});
  out.push_back({"colour", colour});
  out.push_back({"style", s.style() ? "set" : "none"});
  out.push_back({"drawing", drawing ? "1" : "0"});
  out.push_back({"masked", shapes_->mask() ? "1" : "0"});
}
