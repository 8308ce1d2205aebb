// The settings file: what it takes, what it refuses, and where it is looked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <stdexcept>

#include "app/SettingsFile.h"

namespace {

const std::vector<rt::SettingInfo> kKnown = {{"ca-file", "", "a CA"}, {"nimbrel-provider", "x", "a host"}};

// The name "s.conf" is only a label here, since the text is passed in directly; it comes back at
// the start of each message.
std::string refusal(const std::string& text) {
  try {
    app::parseSettingsFile(text, "s.conf", kKnown);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "accepted";
}

// The first setting line has blanks around its name and value and a carriage return at its end,
// none of which may reach the map.
TEST(SettingsFile, TakesNameValueLinesAndSkipsCommentsAndBlanks) {
  auto v = app::parseSettingsFile("# the fake\n\n  ca-file = /tmp/ca.pem \r\nnimbrel-provider=https://a=b\n",
                                  "s.conf", kKnown);
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.at("ca-file"), "/tmp/ca.pem");
  EXPECT_EQ(v.at("nimbrel-provider"), "https://a=b");  // the first '=' splits
}

TEST(SettingsFile, RefusesBadLinesNamingTheFileAndLine) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"ca-file\n", "s.conf:1: a setting line is NAME = VALUE"},
      {"# ok\nunknown = 1\n", "s.conf:2: unknown setting 'unknown' (--help lists the settings)"},
      {"= 1\n", "s.conf:1: unknown setting '' (--help lists the settings)"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.text), c.message) << c.text;
}

TEST(SettingsFile, AMissingFileIsNothingUnlessItWasAskedFor) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "settings.conf").string();
  // The same missing path is read both ways before the file is created: the flag alone decides
  // between an empty result and a throw.
  EXPECT_TRUE(app::readSettingsFile(path, false, kKnown).empty());
  EXPECT_THROW(app::readSettingsFile(path, true, kKnown), std::invalid_argument);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next read.
  std::ofstream(path) << "ca-file = /x\n";
  EXPECT_EQ(app::readSettingsFile(path, true, kKnown).at("ca-file"), "/x");
  // A path that exists but is a folder is refused as well.
  EXPECT_THROW(app::readSettingsFile(dir.string(), true, kKnown), std::invalid_argument);
  std::filesystem::remove_all(dir);
}

TEST(SettingsFile, TheDefaultFileFollowsXdgConfigHome) {
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(app::defaultSettingsFile(), "/cfg/emberlorn/settings.conf");
  // Must be unset before the second check, which covers the fallback to .config under HOME.
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(app::defaultSettingsFile(), "/home/p/.config/emberlorn/settings.conf");
}

}  // namespace
