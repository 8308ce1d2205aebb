#include "runtime/services/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/Trace.h"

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
  // Two forks: the opener is adopted by init, so no finished child is left behind.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = fork();
  if (pid < 0) {
    trace("url opener: could not start xdg-open");
    return;
  }
  if (pid == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace rt
