#pragma once
// The settings file: one `NAME = VALUE` a line, `#` starts a comment line, blank lines are
// skipped. Only names the program knows are taken. A value set on the command line (--set)
// wins over the file's.
#include <map>
#include <string>
#include <vector>

#include "runtime/services/Settings.h"

namespace app {

// The file read when --settings is not given: $XDG_CONFIG_HOME/emberlorn/settings.conf, else
// ~/.config/emberlorn/settings.conf (empty when neither variable is set).
std::string defaultSettingsFile();

// Parses the text of a settings file; throws std::invalid_argument naming `where` and the line
// on a line without '=' or an unknown name.
std::map<std::string, std::string> parseSettingsFile(const std::string& text, const std::string& where,
                                                     const std::vector<rt::SettingInfo>& known);

// Reads and parses the file; a missing file gives no settings unless `required`.
std::map<std::string, std::string> readSettingsFile(const std::string& path, bool required,
                                                    const std::vector<rt::SettingInfo>& known);

}  // namespace app
