// Every text whose follow-up waits for the end of its dialogue must be a dialogue record with at
// least one line and no default text in all three language tables: a caption there never ends a
// dialogue, and the follow-up (the mother joining, a door's seal, a room change) would be lost.
// The keys come from the rooms' own rows, as they are built.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using DialogueContent = RoomFixture;

TEST_F(DialogueContent, KeysAwaitedByTheRowsAreDialoguesInEveryTable) {
  std::set<std::string> keys;
  for (int n = 1; n <= 4; ++n) keys.merge(room(n).awaitedDialogues());
  // the generation must at least find the rows known to wait for a dialogue's end
  for (const char* known : {"house1_jiefeng", "house1_pingzi", "h1_fengyin3", "h2_fengyin", "house2_shanglou", "house2_hua",
                            "house2_lazhu2", "h2_damen", "h2_damen4", "h3_gangqin2", "h3_gangqin3", "h3_start",
                            "h4_gameOver", "h4_qwFY", "h4_wgFY"})
    EXPECT_TRUE(keys.count(known)) << known << " was not generated from the rows";
  for (auto country : {stringTable::StringTable::COUNTRY_ZH_CN, stringTable::StringTable::COUNTRY_ZH_TW,
                       stringTable::StringTable::COUNTRY_EN}) {
    stringTable::StringTable::setCountry(country);
    for (const auto& key : keys) {
      const auto& v = stringTable::StringTable::getString(key);
      ASSERT_TRUE(v.isDialogue()) << country << ": " << key << " is not a dialogue";
      EXPECT_FALSE(v.dialogue()->strArray.empty()) << country << ": " << key << " has no line";
      EXPECT_FALSE(v.dialogue()->defaultText.has_value()) << country << ": " << key << " has a default text";
    }
  }
}

}  // namespace
}  // namespace housetest
