/*
 * Turns inputs into lines of script text and appends them to a file, folding the frames between
 * them into counts. A frame only raises a counter; the next input, or finish(), writes that
 * counter out first, so the lines keep the order in which things happened. Until open() succeeds,
 * every write is dropped.
 */
#include "input_recorder.h"

#include <cstdarg>

namespace platform {

std::string scriptLine(const InputAction& a) {
  char buf[64];
  auto point = [&](const char* cmd) {
    std::snprintf(buf, sizeof buf, "%s %.2f %.2f", cmd, a.at.x, a.at.y);
    return std::string(buf);
  };
  switch (a.kind) {
    case InputAction::Kind::Move: return point("move");
    case InputAction::Kind::Down: return point("down");
    case InputAction::Kind::Up: return point("up");
    case InputAction::Kind::Cancel: return "cancel";
    case InputAction::Kind::Key:
      switch (a.key) {
        case eng::Key::Back: return "key back";
        case eng::Key::Menu: return "key menu";
        case eng::Key::Search: return "key search";
        case eng::Key::Other: break;
      }
      return "# key other";
    case InputAction::Kind::Activate: return "app activate";
    case InputAction::Kind::Deactivate: return "app deactivate";
  }
  return "#";
}

InputRecorder::~InputRecorder() {
  // Frames still pending need the file open, so they go out before it closes.
  finish();
  if (file_) std::fclose(file_);
}

bool InputRecorder::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  line("# makeover input, recorded in the window; replay: makeover --headless --script FILE");
  return true;
}

void InputRecorder::line(const char* fmt, ...) {
  if (!file_) return;
  va_list args;
  va_start(args, fmt);
  std::vfprintf(file_, fmt, args);
  va_end(args);
  std::fputc('\n', file_);
  std::fflush(file_);
}

// Passed as an argument, so a percent sign in the text is not read as a format.
void InputRecorder::setUp(const std::string& scriptLine) { line("%s", scriptLine.c_str()); }

void InputRecorder::writeFrames() {
  if (pendingFrames_ > 0) line("frames %ld", pendingFrames_);
  pendingFrames_ = 0;
}

void InputRecorder::input(const InputAction& a) {
  // Three frames and then a press at (10, 20) give "frames 3" and "down 10.00 20.00".
  writeFrames();
  line("%s", scriptLine(a).c_str());
}

void InputRecorder::finish() { writeFrames(); }

}  // namespace platform
