#pragma once
// A platform that shows the stage in a window and runs the frames itself. The window platform
// lives in a module of its own (see WindowPlatformLoading.h), so the program reaches it only
// through this.
#include <stdexcept>

#include "runtime/platform/Platform.h"

namespace rt {

// No display could be opened (no X server or Wayland compositor, or no video driver).
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WindowPlatform : public Platform {
 public:
  using Platform::Platform;
  // Ticks the runtime at its frame rate and shows each frame until the application exits.
  virtual void run() = 0;
};

}  // namespace rt
