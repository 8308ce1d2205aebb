/*
 * Loads the window module and makes the platform in one blocking call on the caller's thread,
 * turning a failed load or lookup into an exception.
 */
#include "runtime/platform/loadWindowPlatform.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace rt {
namespace {

std::filesystem::path programFolder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read the folder is empty, and dlopen then gets a bare file name, which
  // it seeks in the system's library search path.
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::unique_ptr<WindowPlatform> loadWindowPlatform(const ApplicationNames& names, double scale) {
  const std::string path = (programFolder() / WINDOW_PLATFORM_MODULE).string();
  // Never closed: the platform's code and SDL stay in use until the process ends.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw std::runtime_error(std::string("cannot load the window platform: ") + ::dlerror());
  auto make = reinterpret_cast<WindowPlatformMaker>(::dlsym(module, WINDOW_PLATFORM_MAKER));
  if (!make) throw std::runtime_error(std::string("cannot load the window platform: ") + ::dlerror());
  return std::unique_ptr<WindowPlatform>(make(names, scale));
}

}  // namespace rt
