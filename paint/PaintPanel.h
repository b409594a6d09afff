// A paint panel: the player picks a colour from a stand of swatches and paints with a brush over
// one part of the character; the strokes show only inside the panel's mask. The makeup, lipstick
// and hair colour panels are this one mechanism with their own parameters.
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/stroke_layer.h"

class Game;

struct PanelParams {
  std::string swatchPrefix;          // "machiaj" or "ruj": swatches are prefix1 .. prefixN
  std::vector<eng::Colour> colours;  // swatch N paints colours[N-1]
  std::string resetName;
  double width;                      // the stroke width a swatch press sets
  std::size_t strokeLayerPosition;   // among the panel's children, from 0 at the bottom
};

class PaintPanel : public eng::Behaviour {
 public:
  PaintPanel(eng::Clip& self, Game& game, PanelParams params);

  // What the stages touch: drawing is set to false to end a stroke in progress.
  bool drawing = false;

  // The painting controls, which the stages open and close: the swatches, the stand, reset and
  // the panel's own extras. Closing also puts the brush away and ends a stroke in progress.
  void openControls() { setControlsVisible(true); }
  void closeControls();

  const eng::StrokeLayer& strokes() const { return *shapes_->strokes(); }
  eng::Colour currentColour() const { return cp_; }
  void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

  // The event the panel emits when the child takes a colour (or, on the lips, a texture).
  static constexpr const char* kPicked = "picked";

  // The colour the brush has before the first swatch press.
  static constexpr eng::Colour kInitialColour = 0xF4A6B8;

 protected:
  // Set-up, the panel's frame 1 action. Panels add their own steps at these points of it.
  void setUp();
  // Controls of the panel's own that open and close with the swatches.
  virtual std::vector<const char*> extraControls() const { return {}; }
  void setControlsVisible(bool visible);
  virtual void listenAfterArtist() {}
  virtual void listenAfterControls() {}
  // How the brush shows swatch N's colour.
  virtual void showColourOnBrush(int n);

  void listenControls();
  void setStyle(double width);  // the stroke style in the colour held
  int swatchCount() const { return static_cast<int>(params_.colours.size()); }
  eng::Clip& swatch(int n) const;

  void machiaj_fun(eng::Event& e);  // a swatch press (ruj_fun in the lipstick panel)
  void viz(int n);                  // viz_machiaj1 .. : swatch n leaves the stand
  void artist();
  void startDrawing();
  void draw();
  void stopDrawing();
  void reset_fun();

  eng::Clip& self_;
  Game& game_;
  PanelParams params_;
  eng::Clip* shapes_ = nullptr;
  eng::Clip& hit_area;
  eng::Clip& masca;
  eng::Clip& pensula;
  eng::Clip& suport;
  eng::Colour cp_ = kInitialColour;  // the colour holder
  eng::ListenerScope releases_;      // a lifted or cancelled finger ends the stroke, wherever it is
};
