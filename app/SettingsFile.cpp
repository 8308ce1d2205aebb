/*
 * Finds the settings file, reads it under a size limit and turns its text into a map from setting
 * name to value. readSettingsFile passes the bytes to parseSettingsFile, which accepts only names
 * from the known list. Reading and parsing failures both come out as std::invalid_argument, so a
 * caller needs one handler. Values stay plain text and are not checked here.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/storage/Storage.h"

namespace app {
namespace {

std::string trim(const std::string& s) {
  // The carriage return is in the set because getline removes only the newline, and files with
  // CRLF line ends would otherwise keep it in their values.
  const char* blanks = " \t\r";
  auto first = s.find_first_not_of(blanks);
  // A line of blanks only has no first character to keep, and substr would throw on npos.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string defaultSettingsFile() {
  // A variable that is set but empty counts as unset, so the search moves on to HOME.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::string(xdg) + "/emberlorn/settings.conf";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/emberlorn/settings.conf";
  return "";
}

std::map<std::string, std::string> parseSettingsFile(const std::string& text, const std::string& where,
                                                     const std::vector<rt::SettingInfo>& known) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in a message is the line's place in the
  // file.
  for (int number = 1; std::getline(in, line); ++number) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const std::string at = where + ":" + std::to_string(number) + ": ";
    // The first '=' splits the line, so "a = b=c" gives the name "a" and the value "b=c".
    auto eq = line.find('=');
    if (eq == std::string::npos) throw std::invalid_argument(at + "a setting line is NAME = VALUE");
    std::string name = trim(line.substr(0, eq));
    auto same = [&](const rt::SettingInfo& s) { return name == s.name; };
    if (name.empty() || std::none_of(known.begin(), known.end(), same))
      throw std::invalid_argument(at + "unknown setting '" + name + "' (--help lists the settings)");
    // A name given twice keeps its last value, and nothing after the '=' stores an empty one.
    values[name] = trim(line.substr(eq + 1));
  }
  return values;
}

std::map<std::string, std::string> readSettingsFile(const std::string& path, bool required,
                                                    const std::vector<rt::SettingInfo>& known) {
  // defaultSettingsFile gives an empty path when it finds no folder; that means no settings rather
  // than an error.
  if (path.empty()) return {};
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = rt::Storage::read(path, MAX_SETTINGS_FILE_BYTES);
  } catch (const rt::StorageError& e) {
    throw std::invalid_argument("cannot read the settings file " + path + ": " + e.reason());
  }
  if (!bytes) {
    if (required) throw std::invalid_argument("the settings file " + path + " does not exist");
    return {};
  }
  return parseSettingsFile(std::string(bytes->begin(), bytes->end()), path, known);
}

}  // namespace app
