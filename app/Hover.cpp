/*
 * One handler object without state serves every button, because the event's currentTarget says
 * which to change.
 */
#include "Hover.h"

Hover& Hover::instance() {
  static Hover h;
  return h;
}

void Hover::wire(eng::Clip& button) {
  // The instance is a function static, so the handlers' pointer outlives the wiring call.
  Hover* self = &instance();
  button.listen(eng::EventType::Over, eng::Handler::of<&Hover::over>(self));
  button.listen(eng::EventType::Out, eng::Handler::of<&Hover::out>(self));
}

void Hover::wireButton(eng::Clip& button, eng::Handler click) {
  button.listen(eng::EventType::Click, click);
  wire(button);
}

void Hover::over(eng::Event& e) {
  e.currentTarget->showFrame(2);
  e.currentTarget->setHandCursor(true);
}

void Hover::out(eng::Event& e) {
  e.currentTarget->showFrame(1);
  e.currentTarget->setHandCursor(false);
}
