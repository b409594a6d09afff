/*
 * Wires the screen's clips once, in the constructor; after that only clicks drive it. Each click
 * handler plays the tap sound and asks the Shell for another screen, and a customer tile stores
 * its choice in the game before LEVEL_1 is requested.
 */
#include "LevelSelection.h"

#include <string>

#include "app/Config.h"
#include "app/Game.h"
#include "app/Hover.h"
#include "app/Shell.h"

using eng::EventType;

LevelSelection::LevelSelection(eng::Clip& self, Game& game) : game_(game) {
  // The studio's buttons here only light up under the finger; they lead nowhere.
  Hover::wire(self.at("Morebtn"));
  Hover::wire(self.at("yourLogoSmll"));
  self.at("title_btn").listen(EventType::Click, HANDLER(title_btn_fun));
  Hover::wireButton(self.at("album_btn"), HANDLER(album_btn_fun));
  for (int n = 1; n <= Customers::kCount; ++n) {
    eng::Clip& tile = self.at("customer" + std::to_string(n));
    tile.listen(EventType::Click, HANDLER(customer_fun));
    tile.setHandCursor(true);
    // frame 2 marks the customer chosen last
    tile.showFrame(n == game_.customers().chosen() ? 2 : 1);
  }
}

void LevelSelection::title_btn_fun() {
  game_.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::SPLASH_SCREEN);
}

void LevelSelection::customer_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();  // customer1 .. customer4
  game_.sfx().play(sfx::kTap);
  // The last character is the customer's number: "customer3" gives '3' - '0' = 3. This reads one
  // digit only, so kCount must stay below 10.
  game_.customers().choose(name.back() - '0');
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
}

void LevelSelection::album_btn_fun() {
  game_.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::ALBUM_SCREEN);
}
