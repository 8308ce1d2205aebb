// The lamps driven by taps.
#include "src/minigame/light/LightGame.h"

#include <algorithm>

#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

class LightGameTest : public MiniGameTest {
 protected:
  // The lamps are put in their start position after the panel is shown. Tests call initGameDate()
  // again whenever they need that position back.
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<LightGame>("MiniGame_9");
    show(game);
    game->initGameDate();
    game->cb_complete = [this] { ++completions; };
  }
  void lamp(int n) { tap("MiniGame_9.l_" + std::to_string(n) + "_mc"); }
  // A copy of the lamp states in order, with lamp n at index n - 1.
  std::vector<bool> lit() const {
    std::vector<bool> v;
    for (auto& l : game->lamps) v.push_back(l->isLight);
    return v;
  }
  std::shared_ptr<LightGame> game;
  int completions = 0;
};

// Lamps 6 and 9 are dark and the other seven are lit.
const std::vector<bool> start{true, true, true, true, true, false, true, true, false};

TEST_F(LightGameTest, StartPositionShowsOnePictureEach) {
  EXPECT_EQ(lit(), start);
  for (auto& l : game->lamps) EXPECT_NE(l->b_mc->visible, l->r_mc->visible);
  // Index 5 is lamp 6, one of the dark ones, so b_mc is the picture hidden when a lamp is out.
  EXPECT_FALSE(game->lamps[5]->b_mc->visible);
}

TEST_F(LightGameTest, EachTapTogglesTheLampAndItsNeighbours) {
  // The pairs cover corners, edges and the centre of the 3 by 3 grid. Lamp 4 starts the second
  // row, so it must leave lamp 3, at the end of the first, alone.
  const std::vector<std::pair<int, std::vector<int>>> cases{
      {1, {1, 2, 4}}, {2, {1, 2, 3, 5}}, {5, {2, 4, 5, 6, 8}}, {9, {6, 8, 9}}, {4, {1, 4, 5, 7}}};
  for (const auto& [tapped, toggled] : cases) {
    game->initGameDate();
    lamp(tapped);
    auto now = lit();
    for (int n = 1; n <= 9; ++n) {
      bool flipped = std::find(toggled.begin(), toggled.end(), n) != toggled.end();
      EXPECT_EQ(now[n - 1], flipped ? !start[n - 1] : start[n - 1]) << "tap " << tapped << ", lamp " << n;
    }
    lamp(tapped);
    EXPECT_EQ(lit(), start) << "a second tap undoes the first";
  }
  EXPECT_EQ(completions, 0);
}

TEST_F(LightGameTest, TheFiveTapSolutionInAnyOrderCompletesOnTheFifthTap) {
  // The list has to start sorted, because next_permutation stops at the last order and would
  // otherwise skip the earlier ones.
  std::vector<int> taps{1, 2, 3, 5, 9};
  int orders = 0;
  do {
    // Lets through orders 1, 18, 35 and so on up to 120, eight in all, including the first and the
    // last.
    if (++orders % 17 != 1) continue;  // a spread of the 120 orders
    game->initGameDate();
    completions = 0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
      lamp(taps[i]);
      EXPECT_EQ(completions, i + 1 == taps.size() ? 1 : 0);
    }
    EXPECT_TRUE(game->CheckRight());
  } while (std::next_permutation(taps.begin(), taps.end()));
}

TEST_F(LightGameTest, NoOtherSetOfLampsLightsThemAll) {
  // Tap sets as bit masks, on the model the taps were checked against above.
  auto toggles = [](int n) {
    // Bit n - 1 stands for lamp n, so the lamp above, n - 3, is bit n - 4 and the lamp to the
    // right, n + 1, is bit n. For n = 5 this sets lamps 2, 4, 5, 6 and 8.
    int r = (n - 1) / 3, c = (n - 1) % 3, m = 1 << (n - 1);
    if (r > 0) m |= 1 << (n - 4);
    if (r < 2) m |= 1 << (n + 2);
    if (c > 0) m |= 1 << (n - 2);
    if (c < 2) m |= 1 << n;
    return m;
  };
  int startMask = 0;
  for (int n = 1; n <= 9; ++n) startMask |= start[n - 1] ? 1 << (n - 1) : 0;
  std::vector<int> solutions;
  // A second tap undoes the first and the order does not matter, so the 512 subsets of nine lamps
  // cover every possible play.
  for (int set = 0; set < 512; ++set) {
    int m = startMask;
    for (int n = 1; n <= 9; ++n)
      if (set & (1 << (n - 1))) m ^= toggles(n);
    // 511 has all nine bits set, which means every lamp is lit.
    if (m == 511) solutions.push_back(set);
  }
  ASSERT_EQ(solutions.size(), 1u);
  // Bits 0, 1, 2, 4 and 8 are lamps 1, 2, 3, 5 and 9, the same five taps as in the test above.
  EXPECT_EQ(solutions[0], (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4) | (1 << 8));
}

}  // namespace
}  // namespace minigametest
