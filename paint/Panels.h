// The three paint panels of the makeover screen; each opens and closes its own control groups
// when a stage asks.
#pragma once

#include "PaintPanel.h"
#include "app/Module.h"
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

  // The lip textures, a second group of controls over the lipsticks.
  void openTextures() { setTexturesVisible(true); }
  void closeTextures() { setTexturesVisible(false); }

 protected:
  void listenAfterControls() override;
  void showColourOnBrush(int n) override;

 private:
  void setTexturesVisible(bool visible);
  void textura_ruj_fun(eng::Event& e);
  void textura_ruj_efect();
};

// The hair colour panel, `hairstyle_holder`: also the hairstyle pictures, and three brush sizes.
class HairColourPanel : public PaintPanel {
 public:
  static constexpr const char* kSymbol = "Symbol210_509";
  HairColourPanel(eng::Clip& self, Game& game);

 protected:
  std::vector<const char*> extraControls() const override { return {"marime1", "marime2", "marime3"}; }
  void listenAfterArtist() override;

 private:
  void marime1_fun() { setStyle(10); }
  void marime2_fun() { setStyle(25); }
  void marime3_fun() { setStyle(60); }
};

namespace paint {

void registerClasses(eng::Scene& scene, Game& game);
eng::ArtNeeds artNeeds();
extern const GameModule kModule;

}  // namespace paint
