// The entry of the window platform's module: the program finds this by name (see
// WindowPlatformLoading.h) and reaches everything else in the module through the platform it
// makes. The runtime's own code is the program's, not a copy: the module links none of it.
#include "runtime/platform/WindowPlatformLoading.h"
#include "runtime/platform/sdl/SdlPlatform.h"

extern "C" __attribute__((visibility("default"))) rt::WindowPlatform* emberlornMakeWindowPlatform(
    const rt::ApplicationNames& names, double scale) {
  return new rt::SdlPlatform(names, scale);
}

static_assert(std::is_same_v<decltype(&emberlornMakeWindowPlatform), rt::WindowPlatformMaker>);
