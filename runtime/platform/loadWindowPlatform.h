#pragma once
// Loads the window platform from its module beside the program (WINDOW_PLATFORM_MODULE) and
// makes it. Only a windowed run loads it, so a headless run maps none of the window's and the
// sound's libraries. Throws NoDisplayError as the platform does, and std::runtime_error when
// the module cannot be loaded.
#include <memory>

#include "runtime/platform/WindowPlatform.h"

namespace rt {

// The module's file name, and the name of the function in it that makes the platform:
// WindowPlatform* (const ApplicationNames& names, double scale), owned by the caller.
inline constexpr const char* WINDOW_PLATFORM_MODULE = "emberlorn_sdl.so";
inline constexpr const char* WINDOW_PLATFORM_MAKER = "emberlornMakeWindowPlatform";
using WindowPlatformMaker = WindowPlatform* (*)(const ApplicationNames& names, double scale);

std::unique_ptr<WindowPlatform> loadWindowPlatform(const ApplicationNames& names, double scale);

}  // namespace rt
