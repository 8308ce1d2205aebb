/*
 * Loads the window module on a background thread and builds the platform from it on the caller's
 * thread. The constructor starts findMaker, whose result, the maker function or an error text,
 * waits in a future until make() takes it. A failed load therefore shows up only in make(), as an
 * exception.
 */
#include "runtime/platform/WindowPlatformLoading.h"

#include <dlfcn.h>

#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

std::filesystem::path programFolder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // With an empty folder the module's path is its bare file name, which dlopen looks up in the
  // system's library search path.
  return ec ? std::filesystem::path() : self.parent_path();
}

// The maker in the module, or why it could not be found.
struct Found {
  WindowPlatformMaker make = nullptr;
  std::string error;
};

Found findMaker() {
  const std::string path = (programFolder() / WINDOW_PLATFORM_MODULE).string();
  // Never closed: the platform's code and SDL stay in use until the process ends.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, ::dlerror()};
  auto make = reinterpret_cast<WindowPlatformMaker>(::dlsym(module, WINDOW_PLATFORM_MAKER));
  if (!make) return {nullptr, ::dlerror()};
  return {make, ""};
}

std::unique_ptr<WindowPlatform> makeWith(const Found& found, const ApplicationNames& names, double scale) {
  if (!found.make) throw std::runtime_error("cannot load the window platform: " + found.error);
  return std::unique_ptr<WindowPlatform>(found.make(names, scale));
}

}  // namespace

struct WindowPlatformLoading::Loaded {
  std::future<Found> found = std::async(std::launch::async, findMaker);
};

WindowPlatformLoading::WindowPlatformLoading() : loaded_(std::make_unique<Loaded>()) {}

// Defined here, where Loaded is complete; a future from std::async blocks in its destructor until
// its thread's work is done.
WindowPlatformLoading::~WindowPlatformLoading() = default;

std::unique_ptr<WindowPlatform> WindowPlatformLoading::make(const ApplicationNames& names, double scale) {
  // get() empties the future, so a second call is caught here.
  if (!loaded_->found.valid()) throw std::logic_error("the window platform was made already");
  return makeWith(loaded_->found.get(), names, scale);
}

}  // namespace rt
