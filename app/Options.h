#pragma once
// The game's command line.
#include <map>
#include <string>
#include <vector>

#include "runtime/services/Settings.h"

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  std::string script;
  std::string snapshot;
  std::string storage;
  double scale = 2;
  std::map<std::string, std::string> settings;
  // --test-language CODE (headless only): the string table the run plays with in place of the
  // game's own; empty keeps the game's.
  std::string testLanguage;
  // --settings FILE; empty means the default settings file, read only when it exists.
  std::string settingsFile;
  // What the settings file holds (read after parsing; --set wins over it).
  std::map<std::string, std::string> fileSettings;
};

// Parses argv; throws std::invalid_argument with a message for the user on a bad option. A
// --set name must be one of `known`.
Options parseOptions(int argc, const char* const* argv, const std::vector<rt::SettingInfo>& known);
// The usage text, with the known settings and their defaults.
std::string usage(const std::vector<rt::SettingInfo>& known);

}  // namespace app
