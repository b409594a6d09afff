/*
 * Sets up the three paint panels by giving PaintPanel their colours, control names, stroke width
 * and layer position. What differs beyond that goes into its hooks, which setUp and the swatch
 * handler call: lip textures and a pictured brush for the lipstick, stroke sizes for the hair. The
 * same colour lists set the number of swatches in the art needs, so the art asked for and the
 * controls used agree. kModule hands out the class registration together with those needs.
 */
#include "Panels.h"

#include <string>

#include "app/Game.h"

using eng::EventType;

namespace {

// The order matters: entry N-1 is the colour of swatch N, so these 24 entries belong to machiaj1
// to machiaj24. A new entry needs a swatch clip of the next number in the panel's art.
const std::vector<eng::Colour> kMakeupColours = {
    0x101EB2, 0x0174E7, 0x06A6FC, 0x61E1FD, 0xFC1DB4, 0xA01EE0, 0x47EB6E, 0xFEEB60,
    0xFF0000, 0xFF7E7E, 0xFF6B41, 0x04F8FF, 0xCE47FF, 0x9A1E33, 0x3F65FF, 0xFD5F9A,
    0x24A4B6, 0xEE2225, 0xFFEF7B, 0xD0DEFF, 0xF3FF04, 0x543EA2, 0xF0175E, 0x1DE405};

// These 21 entries go with ruj1 to ruj21 and also with the frames of ruj_cursor, so moving a
// colour means moving its swatch and its brush picture too.
const std::vector<eng::Colour> kLipstickColours = {
    0xD10090, 0xE10100, 0x972200, 0x8A06D2, 0xAA00BA, 0x2820E7, 0xFF0000, 0x4326C7, 0x006260, 0xFD32BF, 0xFFCD00,
    0xBD0000, 0x009998, 0xB00073, 0xFFF700, 0xB522EC, 0xFF49D4, 0xEA005B, 0xC11018, 0x4065FF, 0xBC00FF};

// The swatches share the machiaj prefix with the makeup panel but not its colours: machiaj3 is
// 0xFFFFFF here and 0x06A6FC there.
const std::vector<eng::Colour> kHairColours = {
    0x101EB2, 0x0174E7, 0xFFFFFF, 0x5D3413, 0xFC1DB4, 0xA01EE0, 0x47EB6E, 0xFF5300,
    0xFF0000, 0x660000, 0xFF6B41, 0x04F8FF, 0xCE47FF, 0x9A1E33, 0x3C3C3C, 0xFD5F9A,
    0x24A4B6, 0xEE2225, 0xFFEF7B, 0xFFFF00, 0x004141, 0x543EA2, 0xF0175E, 0x1DE405};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

// The values follow the field order of PanelParams: strokes 20 wide, and the stroke layer at
// position 1, just above the bottom child.
MakeupPanel::MakeupPanel(eng::Clip& self, Game& game)
    : PaintPanel(self, game, {"machiaj", kMakeupColours, "reset_machiaj", 20, 1}) {}

LipstickPanel::LipstickPanel(eng::Clip& self, Game& game)
    : PaintPanel(self, game, {"ruj", kLipstickColours, "reset_ruj", 20, 2}) {}

void LipstickPanel::setTexturesVisible(bool visible) {
  for (const char* name : {"suport_textura_ruj", "reset_textura_ruj"}) self_.at(name).setVisible(visible);
  for (int n = 1; n <= kTextures; ++n) self_.at(numbered("textura_ruj", n)).setVisible(visible);
}

// This is the last step of setUp. The textures start hidden, and their reset control shares one
// handler with them, which tells them apart by name.
void LipstickPanel::listenAfterControls() {
  setTexturesVisible(false);
  for (int n = 1; n <= kTextures; ++n)
    self_.at(numbered("textura_ruj", n)).listen(EventType::Click, HANDLER(textura_ruj_fun));
  self_.at("reset_textura_ruj").listen(EventType::Click, HANDLER(textura_ruj_fun));
}

// The brush pictures the chosen lipstick; it is not recoloured.
void LipstickPanel::showColourOnBrush(int n) { pensula.at("ruj_cursor").showFrame(n); }

void LipstickPanel::textura_ruj_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();
  eng::Clip& holder = self_.at("textura_ruj_holder");
  // The reset must be caught first: cutting 11 characters from its name leaves "ra_ruj", on which
  // std::stoi would throw. It returns without the sparkle and without kPicked, so a listener hears
  // only of a texture put on.
  if (name == "reset_textura_ruj") {
    holder.showFrame(1);
    return;
  }
  // A click on textura_ruj5 gives 5 and shows frame 6, as frame 1 is the one the reset shows.
  holder.showFrame(std::stoi(name.substr(std::string("textura_ruj").size())) + 1);
  textura_ruj_efect();
  self_.emit(kPicked);
}

void LipstickPanel::textura_ruj_efect() {
  game_.log("plsfadosifjaosi");
  game_.sfx().play(sfx::kSparkle);
  self_.at("stea").play();
}

// The strokes are 40 wide here, twice the width of the other two panels.
HairColourPanel::HairColourPanel(eng::Clip& self, Game& game)
    : PaintPanel(self, game, {"machiaj", kHairColours, "reset_hairstyle_holder", 40, 1}) {}

// A size press sets the stroke style in the colour held, and nothing else.
void HairColourPanel::listenAfterArtist() {
  // artist() has already set the width to 40 when these are added, so that width holds until a
  // size is pressed. A later swatch press brings it back, because it runs artist() again.
  self_.at("marime1").listen(EventType::Down, HANDLER(marime1_fun));
  self_.at("marime2").listen(EventType::Down, HANDLER(marime2_fun));
  self_.at("marime3").listen(EventType::Down, HANDLER(marime3_fun));
}

namespace paint {

// The makers capture the game by reference and run whenever the scene needs a panel, so the game
// must outlive their use.
void registerClasses(eng::Scene& scene, Game& game) {
  scene.registerClass(MakeupPanel::kSymbol, [&game](eng::Clip& c) { return std::make_unique<MakeupPanel>(c, game); });
  scene.registerClass(LipstickPanel::kSymbol,
                      [&game](eng::Clip& c) { return std::make_unique<LipstickPanel>(c, game); });
  scene.registerClass(HairColourPanel::kSymbol,
                      [&game](eng::Clip& c) { return std::make_unique<HairColourPanel>(c, game); });
}

eng::ArtNeeds artNeeds() {
  eng::ArtNeeds n;
  // Covers what PaintPanel itself looks up in each panel: the four parts, the reset control and
  // the numbered swatches.
  auto panel = [&n](const char* symbol, const char* prefix, int swatches, const char* reset) {
    n.symbol(symbol);
    n.elements(symbol, {"hit_area", "masca", "pensula", "suport", reset}, 1, 1);
    for (int i = 1; i <= swatches; ++i) n.element(symbol, numbered(prefix, i), 1, 1);
  };
  panel(MakeupPanel::kSymbol, "machiaj", static_cast<int>(kMakeupColours.size()), "reset_machiaj");
  n.element(MakeupPanel::kSymbol, "pensula.varf_machiaj", 1, 1);
  const int lipsticks = static_cast<int>(kLipstickColours.size());
  panel(LipstickPanel::kSymbol, "ruj", lipsticks, "reset_ruj");
  // The brush needs one frame for each lipstick, because showColourOnBrush shows frame n for
  // swatch n.
  n.element(LipstickPanel::kSymbol, "pensula.ruj_cursor", 1, 1, lipsticks);
  // Texture k shows frame k + 1, so 13 frames serve textures up to 12. This number and kTextures
  // must change together.
  n.element(LipstickPanel::kSymbol, "textura_ruj_holder", 1, 1, 13);
  n.elements(LipstickPanel::kSymbol, {"stea", "suport_textura_ruj", "reset_textura_ruj"}, 1, 1);
  for (int i = 1; i <= LipstickPanel::kTextures; ++i) n.element(LipstickPanel::kSymbol, numbered("textura_ruj", i), 1, 1);
  panel(HairColourPanel::kSymbol, "machiaj", static_cast<int>(kHairColours.size()), "reset_hairstyle_holder");
  n.element(HairColourPanel::kSymbol, "pensula.varf_machiaj", 1, 1);
  n.elements(HairColourPanel::kSymbol, {"marime1", "marime2", "marime3"}, 1, 1);
  // masca and hit_area were already asked for by panel() without a frame count; here they are
  // needed with seven frames, like the other two parts.
  for (const char* part : {"peruca", "masca", "lumini", "hit_area"}) n.element(HairColourPanel::kSymbol, part, 1, 1, 7);
  return n;
}

const GameModule kModule = {&registerClasses, &artNeeds};

}  // namespace paint
