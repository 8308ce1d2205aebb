// The loopback fake of the cloud service, for trying the game's cloud buttons by hand.
//   nimbrel-fake [--folder DIR] [--port N] [--client-id ID] [--client-secret S]
//                [--login page|grant|deny] [--fail CALL=MODE]...
// It prints the settings that point the game at it, then serves until stopped.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/cloud/fake/FakeCloudService.h"

namespace {
// Typed so that a signal handler may write it while main reads it. The handler does nothing else;
// the shutdown work is left to the ordinary code after the wait loop.
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) { stopping = 1; }

[[noreturn]] void usage() {
  std::fputs("usage: nimbrel-fake [--folder DIR] [--port N] [--client-id ID] [--client-secret S]\n"
             "                    [--login page|grant|deny] [--fail CALL=MODE]...\n"
             "  CALL: token usercheck meta download upload delete; MODE: 500 notjson notoken big garbage\n",
             stderr);
  std::exit(2);
}
}  // namespace

int main(int argc, char** argv) {
  cloudfake::FakeOptions o;
  o.clientSecret = "";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the shared loop index onto the option's value, so after "--port 8443" the loop goes on
    // behind 8443. An option that stands last has no value and ends in usage, with exit status 2.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--folder") o.folder = next();
    else if (a == "--port") o.port = std::atoi(next().c_str());
    else if (a == "--client-id") o.clientId = next();
    else if (a == "--client-secret") o.clientSecret = next();
    else if (a == "--login") {
      std::string m = next();
      // An unknown word reaches the comma expression: usage exits there, and the Page after it
      // only gives the expression its type.
      o.login = m == "grant" ? cloudfake::LoginPage::AutoGrant
                : m == "deny" ? cloudfake::LoginPage::AutoDeny
                : m == "page" ? cloudfake::LoginPage::Page
                              : (usage(), cloudfake::LoginPage::Page);
    } else if (a == "--fail") {
      std::string kv = next();
      // The first '=' divides the two, so "token=500" stores "500" under "token". A call given
      // twice keeps its last mode.
      auto eq = kv.find('=');
      if (eq == std::string::npos) usage();
      o.fail[kv.substr(0, eq)] = kv.substr(eq + 1);
    } else usage();
  }
  if (o.folder.empty()) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/nimbrel-fake-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    o.folder = pattern;
  }
  if (o.clientSecret.empty()) {
    std::fputs("nimbrel-fake: give --client-secret (and the same to the game)\n", stderr);
    return 2;
  }
  try {
    // The options are passed by value, so o can still be read for the lines printed below.
    cloudfake::FakeCloudService fake(o);
    std::cout << "fake cloud service on " << fake.origin() << " (store: " << o.folder << "/store)\n"
              << "point the game at it with:\n"
              << "  --set ca-file=" << fake.certificates().caFile << " \\\n"
              << "  --set nimbrel-provider=" << fake.origin() << " --set nimbrel-storage=" << fake.origin() << " \\\n"
              << "  --set nimbrel-client-id=" << o.clientId << "\n"
              << "and the client secret in the settings file (--settings FILE, the file readable only by you)\n"
              << std::flush;
    // A handled signal makes pause return and the loop sees the flag. Leaving the block then
    // destroys the service before main returns 0.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopping) pause();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nimbrel-fake: %s\n", e.what());
    return 1;
  }
  return 0;
}
