// The data check: every symbol, instance name, label and frame the code reaches exists in the
// authored library, and the counts the game relies on hold. Each area adds rows to the tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/library/Library.h"
#include "src/stringTable/StringTable.h"
#include "tests/game/data/LibraryIndex.h"
#include "tests/support/game/GameLibrary.h"

namespace {

using datacheck::LibraryIndex;

const LibraryIndex& lib() { return LibraryIndex::embedded(); }

// Symbols the code creates by name, with the class they must be bound to ("" for plain art).
struct SymbolRow {
  const char* symbol;
  const char* className;
};
const SymbolRow kSymbols[] = {
    {"GameStartSence", "GameStartSence"},
    {"GameStartAnimationSence", "GameStartAnimationSence"},
    {"GameOverScene", "GameOverScene"},
    {"TextAnimation", "TextAnimation"},
    {"GameNimbrelWait", "GameNimbrelWait"},
    {"WideLayer", ""},
    {"AlertLayer", "AlertLayer"},
    {"TalkLayer", "TalkLayer"},
    {"amulet1", "AmuletBase"},
    {"amulet2", "AmuletBase"},
    {"amulet3", "AmuletBase"},
};

// Instance names the code reaches, as dotted paths from the symbol.
struct NamesRow {
  const char* symbol;
  std::vector<const char*> paths;
};
const NamesRow kInstanceNames[] = {
    {"GameStartSence",
     {"start_btn", "start2_btn", "deleteSave_btn", "sina_mc", "twitter_mc", "facebook_mc", "nimbrel_mc", "nimbrel_btn",
      "mulu_mc", "mulu_mc.back_btn", "credit_btn"}},
    {"GameStartAnimationSence", {"talk_mc", "skip_btn"}},
    {"GameOverScene", {"talk_mc", "back_btn"}},
    {"TextAnimation", {"txt_mc", "txt_mc.txt_txt"}},
    {"GameNimbrelWait", {"tips_txt", "cancel_btn"}},
};

// Frame counts: at least (or, with exact, exactly) so many frames.
struct FramesRow {
  const char* symbol;
  int frames;
  bool exact;
};
const FramesRow kFrames[] = {
    {"GameStartAnimationSence", 496, false},
    {"GameOverScene", 2069, false},
    {"amulet1", 26, true},
    {"amulet2", 38, true},
    {"amulet3", 29, true},
};

// Labels and the frames they must lie in. The ending's windows keep its tap course: no label
// stands on a frame whose script arms a tap.
struct LabelRow {
  const char* symbol;
  const char* label;
  int first;
  int last;
};
const LabelRow kLabels[] = {
    {"GameStartAnimationSence", "f1", 253, 495},
    {"GameOverScene", "state1", 463, 725},
    {"GameOverScene", "state2", 727, 1003},
    {"GameOverScene", "state3", 1005, 1008},
    {"GameOverScene", "badend", 1010, 1491},
    {"GameOverScene", "badend2", 1493, 1591},
    {"GameOverScene", "goodend", 1593, 1896},
    {"GameOverScene", "goodend3", 1898, 1913},
    {"GameOverScene", "goodend2", 1915, 2068},
};

TEST(LibraryData, SymbolsExistWithTheirClasses) {
  for (const auto& row : kSymbols) {
    SCOPED_TRACE(row.symbol);
    ASSERT_TRUE(lib().has(row.symbol));
    EXPECT_EQ(lib().classOf(row.symbol), row.className);
  }
}

TEST(LibraryData, InstanceNamesExist) {
  for (const auto& row : kInstanceNames)
    for (const char* path : row.paths) EXPECT_NE(lib().child(row.symbol, path), nullptr) << row.symbol << " > " << path;
}

TEST(LibraryData, FrameCountsHold) {
  for (const auto& row : kFrames) {
    SCOPED_TRACE(row.symbol);
    if (row.exact)
      EXPECT_EQ(lib().frames(row.symbol), row.frames);
    else
      EXPECT_GE(lib().frames(row.symbol), row.frames);
  }
}

TEST(LibraryData, LabelsLieInTheirWindows) {
  for (const auto& row : kLabels) {
    SCOPED_TRACE(std::string(row.symbol) + " " + row.label);
    auto frame = lib().label(row.symbol, row.label);
    ASSERT_TRUE(frame.has_value());
    EXPECT_GE(*frame, row.first);
    EXPECT_LE(*frame, row.last);
  }
}

// The 22 captions of the ending, each key once, each shown within the scene's frames, each a
// caption of the active table.
TEST(LibraryData, EndingCarriesTheTwentyTwoCaptions) {
  std::set<std::string> expected;
  for (auto [group, count] : std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 6}, {5, 4}})
    for (int n = 1; n <= count; ++n) expected.insert("over_" + std::to_string(group) + "_" + std::to_string(n));
  ASSERT_EQ(expected.size(), 22u);

  std::multiset<std::string> placed;
  for (const auto& c : lib().children("GameOverScene")) {
    if (c.value("symbol", std::string()) == "" || lib().classOf(c["symbol"]) != "TextAnimation") continue;
    ASSERT_TRUE(c.contains("params") && c["params"].contains("text"));
    placed.insert(c["params"]["text"].get<std::string>());
    ASSERT_TRUE(c.contains("frames"));
    EXPECT_GE(c["frames"][0].get<int>(), 2);
    EXPECT_LE(c["frames"][1].get<int>(), lib().frames("GameOverScene"));
  }
  EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()), expected);
  EXPECT_EQ(placed.size(), 22u);
  stringTable::StringTable::setCountry(stringTable::StringTable::COUNTRY_ZH_TW);
  for (const auto& key : expected) EXPECT_TRUE(stringTable::StringTable::getString(key).isCaption()) << key;
}

// Every sound the document class registers has a sound of that name: 31 effects, 3 tracks.
TEST(LibraryData, TheThirtyFourSoundsExist) {
  const std::vector<std::string> ids{
      "PianoS1", "PianoS2", "PianoS3", "PianoS4", "PianoS5", "PianoS6", "PianoS7", "PianoS8", "PianoS1Plus",
      "PianoS2Plus", "PianoS4Plus", "PianoS5Plus", "PianoS6Plus", "noMen", "addItemS", "baozha", "kaimen",
      "diaoluo", "zhi", "kaisuo", "jiguang", "xiaosheng", "Piano", "kacha", "jiguan", "shitou", "lianxian",
      "jian", "qiedangao", "kaiguan", "lamen", "moti_1", "moti_3", "moti_4"};
  ASSERT_EQ(ids.size(), 34u);
  auto& sounds = rt::SoundLibrary::instance();
  rt::loadSoundAssets(sounds);
  for (const auto& id : ids) EXPECT_NE(sounds.find(id), nullptr) << id;
}

// The library as the program loads it: every class bound, every required instance name and
// every symbol a child names present.
TEST(LibraryData, TheProgramsLibraryPassesItsCheck) {
  rt::Runtime::reset();
  rt::Library::reset();
  EXPECT_NO_THROW(gamesupport::loadGameLibrary());
}

}  // namespace
