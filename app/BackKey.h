// A screen that has its own use for the back key (closing what it shows) says so by taking it;
// the exit dialog opens only when no screen takes the key.
#pragma once

class TakesBackKey {
 public:
  virtual ~TakesBackKey() = default;
  // True when the screen has used the key.
  virtual bool takeBackKey() = 0;
};
