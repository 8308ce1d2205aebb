// The four scores found in the house, read in their order A to D, spell the piano's tune in the
// names its keys carry: on the scores' big pictures and on the piano's stand.
#include <regex>
#include <sstream>

#include "runtime/library/Library.h"
#include "src/minigame/piano/PianoGame.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// The note names written in a drawing's labels, in the order they are drawn (a label may hold several).
std::vector<std::string> noteNames(const rt::DisplayObject& o) {
  static const std::regex note("[A-G]#?[0-9]");
  std::vector<std::string> out;
  for (const auto& p : o.graphics().items()) {
    std::istringstream words(p.text);
    for (std::string w; words >> w;)
      if (std::regex_match(w, note)) out.push_back(w);
  }
  return out;
}

using PianoScores = RoomFixture;

TEST_F(PianoScores, TheFourScoresSpellTheTuneInTheKeysNames) {
  auto piano = std::dynamic_pointer_cast<PianoGame>(g()->getMiniGame("gangqin"));
  ASSERT_TRUE(piano);
  std::map<std::string, int> keyOfName;
  for (const auto& k : piano->keys) {
    const auto names = noteNames(*k.clip);
    ASSERT_EQ(names.size(), 1u) << k.index;
    keyOfName[names[0]] = k.index;
  }
  const std::vector<int> tune(PianoGame::password.begin(), PianoGame::password.end());
  std::vector<int> onPictures, onStand;
  for (int n = 1; n <= 4; ++n) {
    for (const auto& name : noteNames(*rt::Library::instance().create("Item_30" + std::to_string(n) + "_2")))
      onPictures.push_back(keyOfName.at(name));
    for (const auto& name : noteNames(*room(3).pic3->getChildByName("p" + std::to_string(n) + "_mc")))
      onStand.push_back(keyOfName.at(name));
  }
  EXPECT_EQ(onPictures, tune);
  EXPECT_EQ(onStand, tune);
}

}  // namespace
}  // namespace housetest
