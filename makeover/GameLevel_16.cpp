#include "GameLevel_16.h"

#include "app/Config.h"
#include "app/Main.h"

void GameLevel_16::setUp() {
  listen(el("Next_btn"), eng::EventType::Click, HANDLER(click16_fun));
  listen(el("Restart_btn"), eng::EventType::Click, HANDLER(click16_fun));
}

void GameLevel_16::click16_fun(eng::Event& e) {
  if (e.currentTarget->name() != "Restart_btn") return;
  // The screen's own Restart handler has already shown the title screen.
  main().ResumeSound(Config::RESUMESOUND);
  log("restart");
}
