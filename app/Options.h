#pragma once
// The game's command line.
#include <map>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  std::string script;
  std::string snapshot;
  std::string storage;
  double scale = 2;
  std::map<std::string, std::string> settings;
};

// Parses argv; throws std::invalid_argument with a message for the user on a bad option.
Options parseOptions(int argc, char** argv);
const char* usage();

}  // namespace app
