// The sliding blocks: the move rules as a table, a search over them, and a solve by taps.
#include "src/minigame/huarong/HuaRongGame.h"

#include <deque>
#include <map>

#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

using Board = std::array<int, HuaRongGame::CELLS>;

// Every board reachable by one tap, with the tile tapped.
std::vector<std::pair<int, Board>> next(const Board& b) {
  // A board is indexed by location: 0 is the extra cell to the left of location 1, and 1 to 9 are
  // the grid row by row. The value is the tile there, 0 for the gap. With a single gap, each tile
  // has at most one target.
  std::vector<std::pair<int, Board>> out;
  for (int l = 0; l < HuaRongGame::CELLS; ++l) {
    if (b[l] == 0) continue;
    if (auto to = HuaRongGame::moveTarget(b, l)) {
      Board n = b;
      n[*to] = b[l];
      n[l] = 0;
      out.emplace_back(b[l], n);
    }
  }
  return out;
}

// The shortest tap sequence (tile numbers) from the start layout to the goal.
std::vector<int> shortestSolution() {
  Board start = HuaRongGame::START, goal = HuaRongGame::rightArray;
  // Maps each board reached to the board before it and the tile tapped. The start is its own
  // predecessor with tile 0, which also marks it as visited.
  std::map<Board, std::pair<Board, int>> from{{start, {start, 0}}};
  std::deque<Board> queue{start};
  while (!queue.empty()) {
    Board b = queue.front();
    queue.pop_front();
    if (b == goal) break;
    // The queue hands out boards in order of distance, and emplace succeeds only the first time a
    // board turns up. The first path is therefore kept, and it is a shortest one.
    for (auto& [tile, n] : next(b))
      if (from.emplace(n, std::make_pair(b, tile)).second) queue.push_back(n);
  }
  std::vector<int> taps;
  // If the goal was not reached the result is empty, and the walk below, which would add entries
  // through operator[], is skipped.
  if (!from.count(goal)) return taps;
  // Walks back from the goal, putting each tap in front so that the list runs forwards. It stops
  // at the start, so the placeholder tile 0 is never included.
  for (Board b = goal; b != start; b = from[b].first) taps.insert(taps.begin(), from[b].second);
  return taps;
}

class HuaRongGameTest : public MiniGameTest {
 protected:
  // The board is not reset here: the tests rely on a newly created panel already standing at the
  // start layout.
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<HuaRongGame>("MiniGame_7");
    game->cb_complete = [this] { ++completions; };
    show(game);
  }
  void tapTile(int n) { tap("MiniGame_7.h_" + std::to_string(n) + "_mc"); }
  std::shared_ptr<HuaRongGame> game;
  int completions = 0;
};

TEST_F(HuaRongGameTest, MoveRules) {
  struct Case {
    const char* what;
    Board board;
    int from;
    std::optional<int> to;
  };
  // Each board lists location 0 first. The extra cell touches only location 1, so locations 3 and
  // 4 cannot reach it. Locations 3 and 4 have neighbouring numbers but lie in different rows,
  // hence no move between them.
  const Case cases[] = {
      {"the start: tile 1 goes into the extra cell", HuaRongGame::START, 1, 0},
      {"the start: tile 2 on location 3 cannot reach the extra cell", HuaRongGame::START, 3, std::nullopt},
      {"location 1 empty: from the extra cell to the right", {1, 0, 7, 2, 3, 9, 4, 5, 8, 6}, 0, 1},
      {"location 1 empty: from location 2 to the left", {1, 0, 7, 2, 3, 9, 4, 5, 8, 6}, 2, 1},
      {"location 1 empty: from location 4 up", {1, 0, 7, 2, 3, 9, 4, 5, 8, 6}, 4, 1},
      {"the extra cell has nothing to its left", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 0, std::nullopt},
      {"location 4 never reaches the extra cell", {0, 2, 1, 3, 4, 5, 6, 7, 8, 9}, 4, std::nullopt},
      {"location 3 never moves up into the extra cell", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, std::nullopt},
      {"no wrap from location 4 to location 3", {1, 2, 3, 0, 4, 5, 6, 7, 8, 9}, 4, std::nullopt},
      {"down from location 6 to 9", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 6, 9},
      {"left from location 9", {1, 2, 3, 4, 5, 6, 7, 8, 0, 9}, 9, 8},
  };
  for (const auto& c : cases) EXPECT_EQ(HuaRongGame::moveTarget(c.board, c.from), c.to) << c.what;
}

TEST_F(HuaRongGameTest, FromTheStartOnlyTileOneMoves) {
  for (int n = 2; n <= 9; ++n) tapTile(n);
  EXPECT_EQ(game->infoArr, HuaRongGame::START);
  tapTile(1);
  // Tile 1 has gone from location 1 to location 0 and the gap has taken its place. The position
  // checked below is that of the extra cell.
  EXPECT_EQ(game->infoArr, (Board{1, 0, 7, 2, 3, 9, 4, 5, 8, 6}));
  EXPECT_EQ(game->tiles[0]->x, 42);
  EXPECT_EQ(game->tiles[0]->y, 27);
}

TEST_F(HuaRongGameTest, TwentyFourMovesAreTheFewestAndTapsSolveItFromAFreshReset) {
  auto taps = shortestSolution();
  // Also catches a search that found nothing, since that returns an empty list.
  ASSERT_EQ(taps.size(), 24u);
  // OK on the unsolved board adds one caption, and the final check for a single caption shows that
  // the solved board adds none.
  tap("MiniGame_7.ok_btn");
  EXPECT_EQ(host->captions, std::vector<std::string>{"common_noComp"});
  game->reset();
  for (int t : taps) tapTile(t);
  EXPECT_EQ(game->infoArr, HuaRongGame::rightArray);
  EXPECT_EQ(completions, 0) << "only OK tests the board";
  for (int n = 1; n <= 9; ++n) {
    // positionOf takes a location. On the solved board tile n lies at location n, so one number
    // serves for both.
    auto p = HuaRongGame::positionOf(n);
    EXPECT_EQ(game->tiles[n - 1]->x, p.x);
    EXPECT_EQ(game->tiles[n - 1]->y, p.y);
  }
  tap("MiniGame_7.ok_btn");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(host->captions.size(), 1u);
}

TEST_F(HuaRongGameTest, OkRefusesAnOrderedGridWithTheGapElsewhereAndDoesNothingWithoutAHandler) {
  // Tile 1 is in the extra cell and the gap is at location 1. Read without the gap the tiles are
  // in order, so only a comparison of the whole board refuses this.
  game->infoArr = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
  tap("MiniGame_7.ok_btn");
  EXPECT_EQ(host->captions, std::vector<std::string>{"common_noComp"});
  game->infoArr = HuaRongGame::rightArray;
  game->cb_complete = nullptr;
  tap("MiniGame_7.ok_btn");
  // The single caption is the one from the first OK: the right board without a handler brings no
  // refusal either.
  EXPECT_EQ(host->captions.size(), 1u);
}

}  // namespace
}  // namespace minigametest
