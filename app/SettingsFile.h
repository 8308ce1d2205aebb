#pragma once
// The settings file: one `NAME = VALUE` a line, `#` starts a comment line, blank lines are
// skipped. Only names the program knows are taken. A value set on the command line (--set)
// wins over the file's.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/services/Settings.h"

namespace app {

// The largest settings file read: a settings file is a few lines.
inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 64 * 1024;

// The file read when --settings is not given: $XDG_CONFIG_HOME/emberlorn/settings.conf, else
// ~/.config/emberlorn/settings.conf (empty when neither variable is set).
std::string defaultSettingsFile();

// Parses the text of a settings file; throws std::invalid_argument naming `where` and the line
// on a line without '=' or an unknown name.
std::map<std::string, std::string> parseSettingsFile(const std::string& text, const std::string& where,
                                                     const std::vector<rt::SettingInfo>& known);

// Reads and parses the file; a missing file gives no settings unless `required`. A file that
// is not a regular file (a folder, a FIFO, a device, also through a link) or is over
// MAX_SETTINGS_FILE_BYTES throws std::invalid_argument, as a bad line does.
std::map<std::string, std::string> readSettingsFile(const std::string& path, bool required,
                                                    const std::vector<rt::SettingInfo>& known);

}  // namespace app
