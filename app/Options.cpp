#include "app/Options.h"

#include <stdexcept>
#include <string_view>

namespace app {

const char* usage() {
  return "usage: emberlorn [--storage DIR] [--scale N] [--set NAME=VALUE]...\n"
         "       emberlorn --headless --script FILE [--snapshot PNG] [--storage DIR] [--set NAME=VALUE]...\n";
}

Options parseOptions(int argc, char** argv) {
  Options o;
  auto value = [&](int& i, std::string_view flag) -> std::string {
    if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--script") o.script = value(i, a);
    else if (a == "--snapshot") o.snapshot = value(i, a);
    else if (a == "--storage") o.storage = value(i, a);
    else if (a == "--scale") {
      std::string v = value(i, a);
      try {
        o.scale = std::stod(v);
      } catch (...) {
        throw std::invalid_argument("--scale needs a number, not " + v);
      }
      if (o.scale < 1 || o.scale > 4) throw std::invalid_argument("--scale must be from 1 to 4");
    } else if (a == "--set") {
      std::string kv = value(i, a);
      auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set needs NAME=VALUE");
      o.settings[kv.substr(0, eq)] = kv.substr(eq + 1);
    } else {
      throw std::invalid_argument("unknown option " + std::string(a));
    }
  }
  if (o.headless && o.script.empty()) throw std::invalid_argument("--headless needs --script FILE");
  if (!o.headless && (!o.script.empty() || !o.snapshot.empty()))
    throw std::invalid_argument("--script and --snapshot go with --headless");
  return o;
}

}  // namespace app
