#pragma once
// Loads the window platform from its module beside the program (WINDOW_PLATFORM_MODULE) and
// makes it. Only a windowed run loads it, so a headless run maps none of the window's and the
// sound's libraries.
#include <memory>

#include "runtime/platform/WindowPlatform.h"

namespace rt {

// The module's file name, and the name of the function in it that makes the platform:
// WindowPlatform* (const ApplicationNames& names, double scale), owned by the caller.
inline constexpr const char* WINDOW_PLATFORM_MODULE = "emberlorn_sdl.so";
inline constexpr const char* WINDOW_PLATFORM_MAKER = "emberlornMakeWindowPlatform";
using WindowPlatformMaker = WindowPlatform* (*)(const ApplicationNames& names, double scale);

// The module loaded on a thread of its own: loading maps SDL's libraries and the sound
// libraries below it, which takes a while, so the program goes on with its own start meanwhile
// and makes the platform (on its own thread) when it needs it.
class WindowPlatformLoading {
 public:
  // Starts loading.
  WindowPlatformLoading();
  // Waits for the loading to end.
  ~WindowPlatformLoading();
  WindowPlatformLoading(const WindowPlatformLoading&) = delete;
  WindowPlatformLoading& operator=(const WindowPlatformLoading&) = delete;

  // Waits for the module, then makes the platform (once). Throws NoDisplayError as the platform
  // does, and std::runtime_error when the module could not be loaded.
  std::unique_ptr<WindowPlatform> make(const ApplicationNames& names, double scale);

 private:
  struct Loaded;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace rt
