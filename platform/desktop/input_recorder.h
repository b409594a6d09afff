// Writes the input of a game in the headless driver's script language, so that
// `makeover --headless --script FILE` plays the same game again: the display frames that ran
// between inputs as `frames N`, then each input. Every line reaches the file at once, so a crash
// keeps what came before it.
#pragma once

#include <cstdio>
#include <string>

#include "platform/common/input_action.h"

namespace platform {

class InputRecorder {
 public:
  InputRecorder() = default;  // records nothing
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // False when the file cannot be written.
  bool open(const std::string& path);
  bool recording() const { return file_ != nullptr; }

  // A set-up line for the driver, so that its services answer as the window's do (for example
  // `ad supported off`); written before any input.
  void setUp(const std::string& scriptLine);
  void frameRun() { ++pendingFrames_; }
  void input(const InputAction& a);
  // Writes the frames run since the last input, so the replay ends where the game did.
  void finish();

 private:
  void writeFrames();
  void line(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  std::FILE* file_ = nullptr;
  long pendingFrames_ = 0;
};

// The script line of one input, without its newline.
std::string scriptLine(const InputAction& a);

}  // namespace platform
