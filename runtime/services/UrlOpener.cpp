#include "runtime/services/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <vector>

#include "runtime/core/Trace.h"
#include "runtime/services/Settings.h"

namespace rt {
namespace {
std::unique_ptr<UrlOpener>& slot() {
  static std::unique_ptr<UrlOpener> opener = std::make_unique<SystemUrlOpener>();
  return opener;
}
std::vector<std::string> commandWords(const std::string& command) {
  std::istringstream in(command);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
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
  // The address may carry a login's pairs: the log names the window only.
  trace("url opener: opening a page in " + window);
  // The command and its own arguments come from the setting, split at blanks; the address is
  // the last argument. No shell is involved.
  std::vector<std::string> args = commandWords(Settings::instance().get("browser-command", "xdg-open"));
  if (args.empty()) {
    trace("url opener: the browser command is empty");
    return;
  }
  args.push_back(url);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Two forks: the opener is adopted by init, so no finished child is left behind.
  pid_t pid = fork();
  if (pid < 0) {
    trace("url opener: could not start the browser command");
    return;
  }
  if (pid == 0) {
    if (fork() == 0) {
      // The browser's own chatter is not the game's log.
      int quiet = ::open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
      }
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace rt
