// The three paint panels of the makeover screen, and the opening and closing of their controls
// that the stages do.
#pragma once

#include "PaintPanel.h"
#include "engine/art_needs.h"
#include "engine/scene.h"

// The makeup panel, `machiaj` on the makeover screen.
class MakeupPanel : public PaintPanel {
 public:
  static constexpr const char* kSymbol = "Symbol13copy_376";
  MakeupPanel(eng::Clip& self, Game& game);
};

// The lipstick panel, `ruj_holder`: lipsticks, and lip textures over them.
class LipstickPanel : public PaintPanel {
 public:
  static constexpr const char* kSymbol = "Symbol104_427";
  static constexpr int kTextures = 12;
  LipstickPanel(eng::Clip& self, Game& game);

 protected:
  void listenAfterControls() override;
  void showColourOnBrush(int n) override;

 private:
  void textura_ruj_fun(eng::Event& e);
  void textura_ruj_efect();
};

// The hair colour panel, `hairstyle_holder`: also the hairstyle pictures, and three brush sizes.
class HairColourPanel : public PaintPanel {
 public:
  static constexpr const char* kSymbol = "Symbol210_509";
  HairColourPanel(eng::Clip& self, Game& game);

 protected:
  void hideControls() override;
  void listenAfterArtist() override;

 private:
  void marime1_fun() { setStyle(10); }
  void marime2_fun() { setStyle(25); }
  void marime3_fun() { setStyle(60); }
};

namespace paint {

void registerClasses(eng::Scene& scene, Game& game);
eng::ArtNeeds artNeeds();

// The control groups the stages open and close on the makeover screen `level`.
void apare_machiaj(eng::Clip& level);
void dispare_machiaj(eng::Clip& level);
void apare_ruj(eng::Clip& level);
void dispare_ruj(eng::Clip& level);
void apare_textura_ruj(eng::Clip& level);
void dispare_textura_ruj(eng::Clip& level);
void apare_vopsea_par(eng::Clip& level);
void dispare_vopsea_par(eng::Clip& level);

}  // namespace paint
