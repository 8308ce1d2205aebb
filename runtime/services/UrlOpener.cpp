#include "runtime/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "runtime/core/Trace.h"

extern char** environ;

namespace rt {
namespace {
std::unique_ptr<UrlOpener>& slot() {
  static std::unique_ptr<UrlOpener> opener = std::make_unique<SystemUrlOpener>();
  return opener;
}
}  // namespace

UrlOpener& UrlOpener::current() { return *slot(); }
void UrlOpener::setCurrent(std::unique_ptr<UrlOpener> opener) {
  slot() = opener ? std::move(opener) : std::make_unique<SystemUrlOpener>();
}

void SystemUrlOpener::open(const std::string& url, const std::string& window) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    trace("url opener: refused a non-web address");
    return;
  }
  trace("url opener: opening " + url + " in " + window);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    trace("url opener: xdg-open could not be started");
    return;
  }
  // Reap it in the background: xdg-open returns at once after handing the page over.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
}

}  // namespace rt
