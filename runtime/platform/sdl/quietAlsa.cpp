#include "runtime/platform/sdl/quietAlsa.h"

#include <dlfcn.h>

#include <mutex>

namespace rt {
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The library SDL itself loads by this name, so the handler is the one SDL's ALSA uses.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(dropAlsaLine);
  });
}

}  // namespace rt
