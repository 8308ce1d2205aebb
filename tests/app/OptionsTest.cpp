// The command line: what it takes and the clear error for what it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// The one setting the parser is told about, so any other name given to --set counts as unknown.
const std::vector<rt::SettingInfo> kKnown = {{"popular.sina", "https://weibo.com/", "a page"}};

// Puts a program name in front, as in a real argv, so the cases list only the arguments that
// follow it.
app::Options parse(std::vector<const char*> args) {
  args.insert(args.begin(), "emberlorn");
  return app::parseOptions(static_cast<int>(args.size()), args.data(), kKnown);
}

// Gives the exception's text, or "accepted" when nothing was thrown, so a line wrongly let through
// shows up as a plain mismatch. An exception of another type is not caught and fails the test.
std::string refusal(std::vector<const char*> args) {
  try {
    parse(std::move(args));
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "accepted";
}

TEST(Options, RefusesWhatItCannotUseWithAClearMessage) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // Number cases cover text that is not finite, has a trailing letter or a leading blank, or is
  // empty; 0.5 and 4.01 lie just outside the range. The setting name with a doubled last letter
  // checks that names must match in full.
  const std::vector<Case> cases = {
      {{"--scale", "nan"}, "--scale needs a number, not 'nan'"},
      {{"--scale", "inf"}, "--scale needs a number, not 'inf'"},
      {{"--scale", "2x"}, "--scale needs a number, not '2x'"},
      {{"--scale", ""}, "--scale needs a number, not ''"},
      {{"--scale", " 2"}, "--scale needs a number, not ' 2'"},
      {{"--scale", "0.5"}, "--scale must be from 1 to 4, not 0.5"},
      {{"--scale", "4.01"}, "--scale must be from 1 to 4, not 4.01"},
      {{"--scale"}, "--scale needs a value"},
      {{"--set", "popular.sina"}, "--set needs NAME=VALUE"},
      {{"--set", "=x"}, "--set needs NAME=VALUE"},
      {{"--set", "popular.sinaa=x"}, "unknown setting 'popular.sinaa' (--help lists the settings)"},
      {{"--storage", ""}, "--storage needs a folder"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--script", "a.txt"}, "--script and --snapshot go with --headless"},
      {{"--fast"}, "unknown option --fast"},
      {{"--headless", "--script", "a.txt", "--test-language", "fr"},
       "--test-language takes zh-tw, zh-cn or en, not 'fr'"},
      {{"--headless", "--script", "a.txt", "--test-language", "EN"},
       "--test-language takes zh-tw, zh-cn or en, not 'EN'"},
      {{"--test-language", "en"}, "--test-language goes with --headless"},
  };
  // Whole messages are compared, so a change of wording in the parser must be made here too. The
  // first argument is printed to tell which case failed.
  for (const auto& c : cases) EXPECT_EQ(refusal(c.args), c.message) << c.args.front();
}

TEST(Options, TakesWholeNumbersAndKnownSettings) {
  auto o = parse({"--scale", "2.5", "--set", "popular.sina=https://example.org/", "--storage", "here"});
  EXPECT_EQ(o.scale, 2.5);
  EXPECT_EQ(o.settings.at("popular.sina"), "https://example.org/");
  EXPECT_EQ(o.storage, "here");
  // Both ends of the range are accepted, matching the refusals of 0.5 and 4.01 above.
  EXPECT_EQ(parse({"--scale", "1"}).scale, 1);
  EXPECT_EQ(parse({"--scale", "4"}).scale, 4);
  // Without --help, a lone --headless is refused for want of a script.
  EXPECT_TRUE(parse({"--help", "--headless"}).help) << "help wins over an incomplete line";
  EXPECT_EQ(parse({"--headless", "--script", "a.txt", "--test-language", "zh-cn"}).testLanguage, "zh-cn");
}

// Looks only for fragments, so the layout of the help text may change freely as long as these
// names, keys and paths stay in it.
TEST(Options, HelpListsTheSettingsTheKeysAndWhereSavesGo) {
  const std::string text = app::usage(kKnown);
  for (const char* part : {"popular.sina", "https://weibo.com/", "Escape", "quits", "Kavenhall/save/", "--scale N",
                           "--test-language CODE"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
