/*
 * Turns the command line into an Options value, or throws std::invalid_argument with a message for
 * the user. parseOptions walks argv once and checks values as it takes them, with helpers for the
 * scale, the setting names and the test language. Rules about which options go together wait until
 * the walk is over, so the options may come in any order. The settings file is not opened here;
 * its path is just stored. usage builds the help text from a fixed part and the list of known
 * settings.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "src/stringTable/StringTable.h"

namespace app {
namespace {

// These limits are also written out in parseScale's message and in the usage text, so a change
// here needs the same change there.
constexpr double kMinScale = 1;
constexpr double kMaxScale = 4;

double parseScale(const std::string& text) {
  double v = 0;
  // std::from_chars ignores the locale, so the decimal sign is a point everywhere. It must also
  // stop exactly at the end of the text: "2.5" passes, while "2x" stops at the x and is refused.
  // The finite test is needed because "nan" parses, and NaN compares false with both limits, so it
  // would slip through the range check below.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw std::invalid_argument("--scale needs a number, not '" + text + "'");
  if (v < kMinScale || v > kMaxScale) throw std::invalid_argument("--scale must be from 1 to 4, not " + text);
  return v;
}

// Names must match exactly, including case. Refusing unknown ones here makes a typing error
// visible instead of leaving a setting without effect.
void checkKnown(const std::string& name, const std::vector<rt::SettingInfo>& known) {
  auto same = [&](const rt::SettingInfo& s) { return name == s.name; };
  if (std::none_of(known.begin(), known.end(), same))
    throw std::invalid_argument("unknown setting '" + name + "' (--help lists the settings)");
}

void checkTestLanguage(const std::string& code) {
  using stringTable::StringTable;
  for (std::string_view known : {StringTable::COUNTRY_ZH_TW, StringTable::COUNTRY_ZH_CN, StringTable::COUNTRY_EN})
    if (code == known) return;
  // The codes in this message are spelled by hand, apart from the constants compared above, so the
  // two have to be kept in step.
  throw std::invalid_argument("--test-language takes zh-tw, zh-cn or en, not '" + code + "'");
}

}  // namespace

std::string usage(const std::vector<rt::SettingInfo>& known) {
  std::string text =
      "usage: emberlorn [--storage DIR] [--scale N] [--settings FILE] [--set NAME=VALUE]...\n"
      "       emberlorn --headless --script FILE [--snapshot PNG] [--storage DIR] [--settings FILE]\n"
      "                 [--set NAME=VALUE]...\n"
      "\n"
      "  --storage DIR     the storage folder; saves go to the folder DIR + \"Kavenhall/save/\"\n"
      "                    (default $XDG_DATA_HOME/emberlorn/data, else ~/.local/share/emberlorn/data)\n"
      "  --scale N         window size in stage pixels, from 1 to 4 (default 2; less if the display is smaller)\n"
      "  --headless        no window: run the --script, then write the --snapshot\n"
      "  --script FILE     the headless script (relative paths start from the current folder)\n"
      "  --snapshot PNG    a picture of the stage when the script ends\n"
      "  --settings FILE   read settings from FILE, one NAME = VALUE a line (default\n"
      "                    $XDG_CONFIG_HOME/emberlorn/settings.conf, else ~/.config/emberlorn/settings.conf,\n"
      "                    read when it exists)\n"
      "  --set NAME=VALUE  change a setting (wins over the settings file)\n"
      "  --help            this text\n"
      "\n"
      "test aid (headless only):\n"
      "  --test-language CODE  play with the string table CODE (zh-tw, zh-cn or en) in place of\n"
      "                    the game's own (zh-tw)\n"
      "\n"
      "In the window: click or touch to tap; Escape is the Back key (it quits); closing the window quits.\n";
  // Without known settings the heading is left out too, so the help does not end in an empty list.
  if (!known.empty()) {
    text += "\nsettings (default):\n";
    for (const auto& s : known) text += "  " + std::string(s.name) + "  " + s.meaning + " (" + s.defaultValue + ")\n";
  }
  return text;
}

Options parseOptions(int argc, const char* const* argv, const std::vector<rt::SettingInfo>& known) {
  Options o;
  // Takes the word after the flag and moves the caller's index onto it, so the loop does not read
  // the value as an option. For "--scale 3" with the flag at index 1 it returns argv[2] and leaves
  // i at 2, and the loop goes on at 3. The next word is taken whatever it looks like, even if it
  // starts with dashes.
  auto value = [&](int& i, std::string_view flag) -> std::string {
    if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + " needs a value");
    return argv[++i];
  };
  // Starts at 1 because argv[0] is the program's name. A repeated option overwrites the earlier
  // value.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--script") o.script = value(i, a);
    else if (a == "--snapshot") o.snapshot = value(i, a);
    else if (a == "--storage") {
      o.storage = value(i, a);
      if (o.storage.empty()) throw std::invalid_argument("--storage needs a folder");
    }
    else if (a == "--scale") o.scale = parseScale(value(i, a));
    else if (a == "--test-language") {
      o.testLanguage = value(i, a);
      checkTestLanguage(o.testLanguage);
    }
    else if (a == "--settings") {
      o.settingsFile = value(i, a);
      // An empty path stands for the default file in Options, so an empty argument has to be
      // refused or it would pass for an option not given.
      if (o.settingsFile.empty()) throw std::invalid_argument("--settings needs a file");
    }
    else if (a == "--set") {
      std::string kv = value(i, a);
      // The first equals sign splits the pair, so a value may hold more of them: "a=b=c" gives the
      // name a and the value "b=c". "a=" gives an empty value, and "=b" is refused for having no
      // name.
      auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set needs NAME=VALUE");
      checkKnown(kv.substr(0, eq), known);
      o.settings[kv.substr(0, eq)] = kv.substr(eq + 1);
    } else {
      throw std::invalid_argument("unknown option " + std::string(a));
    }
  }
  // Help skips the rules on combinations, so "--headless --help" works without a script. A bad
  // option still throws, since the loop has already run to the end.
  if (o.help) return o;
  // An empty string counts as not given in these checks, so --script with an empty argument is
  // refused here as well.
  if (o.headless && o.script.empty()) throw std::invalid_argument("--headless needs --script FILE");
  if (!o.headless && (!o.script.empty() || !o.snapshot.empty()))
    throw std::invalid_argument("--script and --snapshot go with --headless");
  if (!o.headless && !o.testLanguage.empty()) throw std::invalid_argument("--test-language goes with --headless");
  return o;
}

}  // namespace app
