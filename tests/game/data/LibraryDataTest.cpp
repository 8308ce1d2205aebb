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
#include "src/play/ItemLibrary.h"
#include "src/stringTable/StringTable.h"
#include "tests/game/data/LibraryIndex.h"
#include "app/harness/GameLibrary.h"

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
    // the play's layers (the amulet container is made in code)
    {"MainLayer", "MainLayer"},
    {"SightLayer", "SightLayer"},
    {"UILayer", "UILayer"},
    {"ItemLayer", "ItemLayer"},
    {"MiniGameLayer", "MiniGameLayer"},
    {"BlackLayer", "BlackLayer"},
    {"HelpLayer", "HelpLayer"},
    {"TalkLayer", "TalkLayer"},
    {"EffectsLayer", "EffectsLayer"},
    {"TextLayer", "TextLayer"},
    {"AlertLayer", "AlertLayer"},
    {"talkBg_299", ""},
    {"centerTips_315", ""},
    {"amulet_001", ""},
    {"amulet_002", ""},
    {"amulet_003", ""},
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
    {"TalkLayer", {"name_txt", "text_txt", "bg_mc", "faceL_mc", "faceR_mc"}},
    {"TextLayer", {"text_mc", "text_mc.text_mc", "text_mc.text_mc.text_txt"}},
    {"BlackLayer", {"body_mc", "close_btn", "bodyText_txt", "bg_mc"}},
    {"AlertLayer", {"d_mc", "d_mc.txt_txt", "d_mc.ok_btn", "d_mc.close_btn"}},
    {"HelpLayer", {"mc_mc", "mc_mc.body_mc", "mc_mc.prev_btn", "mc_mc.next_btn", "mc_mc.close_btn"}},
    {"MainLayer", {"house_mc", "mask_c_mc", "xuehua_mc"}},
    {"SightLayer", {"zhunxing_mc", "zhunxing_mc.mc_mc"}},
    {"UILayer",
     {"right_btn", "left_btn", "up_btn", "down_btn", "currItem_mc", "itemList_mc", "amuletList_mc", "userAmulet_btn",
      "switchPlayer_btn", "mingzi_mc", "mingzi_mc.mc_mc.txt_txt", "qiehuan_mc", "qiehuan_mc.mc_mc.touxiang_mc", "help_mc",
      "centerTips_mc", "centerTips_mc.mc_mc.txt_txt", "huanrenguang_mc", "qiehuan_btn"}},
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
    {"centerTips_315", 70, false},
    {"EffectsLayer", 34, false},
    {"AlertLayer", 19, false},
    {"talkBg_299", 19, false},
    {"HelpLayer", 7, false},
    {"SightLayer", 2, false},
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
    {"EffectsLayer", "light", 2, 9},
    {"EffectsLayer", "switchMap", 11, 20},
    {"EffectsLayer", "xuehua", 32, 34},
    {"AlertLayer", "close", 11, 18},
    {"talkBg_299", "over", 11, 18},
    {"HelpLayer", "over", 5, 7},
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

// The item pictures: a small and a big one per item, except that Item_804 shows Item_803's
// small picture.
TEST(LibraryData, ItemPicturesExist) {
  ASSERT_EQ(ItemLibrary::itemIds().size(), 49u);
  int small = 0;
  int big = 0;
  for (const auto& id : ItemLibrary::itemIds()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(lib().has(id + "_2"));
    big += lib().has(id + "_2");
    if (id == "Item_804")
      EXPECT_FALSE(lib().has(id + "_1"));
    else
      EXPECT_TRUE(lib().has(id + "_1"));
    small += lib().has(id + "_1");
  }
  EXPECT_EQ(small, 48);
  EXPECT_EQ(big, 49);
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
  try {
    EXPECT_GT(gamesupport::loadGameLibrary(), 0);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
}

}  // namespace
