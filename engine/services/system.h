// The application's place in the system: the idle mode and leaving.
#pragma once

namespace eng {

enum class IdleMode { Awake, Normal };

class SystemService {
 public:
  virtual ~SystemService() = default;
  virtual void setIdleMode(IdleMode mode) = 0;
  virtual void exit() = 0;
};

}  // namespace eng
