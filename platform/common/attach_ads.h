// The advert clients that show or answer through the game's scene get it once the game is made.
// The studio's own adverts also learn where a tap on them leads: the studio's other games, opened
// through the game's own links, so that the parental gate stands in front of the adverts too.
#pragma once

#include "app/Game.h"
#include "house_ads.h"

namespace platform {

inline void attachAdClient(eng::AdClient& client, Game& game) {
  if (auto* house = dynamic_cast<HouseAds*>(&client)) {
    const Settings& s = game.settings();
    // The banner shows the cake game, the full-screen advert the puppy game.
    house->attach(game.scene(), {&game.services().browser, s.moreGamesUrls[0], s.moreGamesUrls[1]});
  }
  if (auto* failing = dynamic_cast<FailingAds*>(&client)) failing->attach(game.scene());
}

}  // namespace platform
