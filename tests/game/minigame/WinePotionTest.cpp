// The wine choice and the potion, sharing the basement's list of chosen bottles.
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/wine/WineGame.h"

#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

// Runs each wine test on a freshly created board that has been reset and shown. Taps go through
// names under MiniGame_6, so the helpers below turn bottle and place numbers into child names.
class WineGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    wine = create<WineGame>("MiniGame_6");
    wine->reset();
    show(wine);
  }
  // Taps the bottles in the order given, which is the order they are chosen in. Numbers start at 1
  // while wine->rack starts at 0, so bottle 8 is j_8_mc here and rack[7] in the checks.
  void choose(const std::vector<int>& bottles) {
    for (int n : bottles) tap("MiniGame_6.j_" + std::to_string(n) + "_mc");
  }
  // The place number also starts at 1: putBack(2) taps the clip checked as places[1].
  void putBack(int place) { tap("MiniGame_6.pz_" + std::to_string(place) + "_mc"); }
  void closeAndReopen() {
    tap("MiniGame_6.cancel_btn");
    show(wine);
  }
  std::shared_ptr<WineGame> wine;
};

TEST_F(WineGameTest, SetUpRunsOnTheFirstShowingBeforeItsHelpIsRead) {
  EXPECT_TRUE(wine->isInitialised());
  ASSERT_EQ(host->helpClips.size(), 1u);
  EXPECT_TRUE(host->helpClips[0]) << "showHelp found the help clip made by the set-up";
  for (auto& p : wine->places) EXPECT_FALSE(p->visible);
}

// The taps come in mixed order, so the ascending list after closing shows that the numbers are
// sorted and that the order of choice does not affect the item given.
TEST_F(WineGameTest, TheRightSevenInAnyOrderGiveTheRightItemAndTheListIsSortedByNumber) {
  choose({16, 1, 14, 6, 11, 8, 10});
  tap("MiniGame_6.cancel_btn");
  EXPECT_EQ(host->itemLog, std::vector<std::string>{"+Item_804"});
  EXPECT_EQ(host->bottles, (std::vector<int>{1, 6, 8, 10, 11, 14, 16}));
  EXPECT_EQ(host->closes, 1);
}

TEST_F(WineGameTest, AnEighthChoiceIsRefused) {
  choose({1, 2, 3, 4, 5, 6, 7});
  // Seven bottles are already chosen, so this tap must leave both sides alone: bottle 8 stays on
  // the rack and the list keeps its seven entries.
  choose({8});
  EXPECT_EQ(host->captions, std::vector<std::string>{"house8_jiuMax"});
  EXPECT_TRUE(wine->rack[7]->visible);
  EXPECT_EQ(host->bottles.size(), 7u);
}

TEST_F(WineGameTest, PutBackReturnsTheBottleAndCloseTheGaps) {
  choose({3, 14, 9});
  // While the board is open the places follow the order of choice, so 3, 14, 9 puts 14 in the
  // second place. Taking it out moves 9 from the third place to the second and hides the third.
  EXPECT_EQ(wine->places[1]->pos, 14);
  putBack(2);
  EXPECT_TRUE(wine->rack[13]->visible);
  EXPECT_EQ(host->bottles, (std::vector<int>{3, 9}));
  EXPECT_EQ(wine->places[1]->pos, 9);
  EXPECT_TRUE(wine->places[1]->visible);
  EXPECT_FALSE(wine->places[2]->visible);
}

TEST_F(WineGameTest, PutBackAcceptsOnlyARackBottlesNumber) {
  choose({3});
  wine->places[0]->setPos(WineBase::EMPTY);  // a place showing something that is no rack bottle
  putBack(1);
  EXPECT_EQ(host->bottles, std::vector<int>{3}) << "nothing taken from the list";
  EXPECT_FALSE(wine->rack[2]->visible);
}

// Sets the held items and the chosen list directly and calls the item refresh itself, so no taps
// or closing are involved. The log is compared in order: an item that no longer fits is removed
// before the other is added, and nothing is logged when the right one is already held.
TEST_F(WineGameTest, TheCloseTable) {
  struct Case {
    const char* what;
    std::vector<std::string> held;
    std::vector<int> chosen;
    std::vector<std::string> log;
  };
  // Both ways of being wrong are covered: sixRight lacks 16, and oneWrong has seven entries but 15
  // in place of 16.
  const std::vector<int> right{1, 6, 8, 10, 11, 14, 16}, sixRight{1, 6, 8, 10, 11, 14},
      oneWrong{1, 6, 8, 10, 11, 14, 15};
  const Case cases[] = {
      {"none held, right", {}, right, {"+Item_804"}},
      {"none held, six right", {}, sixRight, {"+Item_803"}},
      {"none held, one wrong", {}, oneWrong, {"+Item_803"}},
      {"803 held, now right", {"Item_803"}, right, {"-Item_803", "+Item_804"}},
      {"804 held, now wrong", {"Item_804"}, oneWrong, {"-Item_804", "+Item_803"}},
      {"803 held, still wrong", {"Item_803"}, sixRight, {}},
      {"804 held, still right", {"Item_804"}, right, {}},
      {"nothing chosen", {"Item_803", "Item_804"}, {}, {"-Item_803", "-Item_804"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one board and host, so held items, log and list are all replaced before each
    // refresh; otherwise one case's result would leak into the next.
    host->items = {c.held.begin(), c.held.end()};
    host->itemLog.clear();
    host->bottles = c.chosen;
    wine->refreshJiuItemToGame();
    EXPECT_EQ(host->itemLog, c.log);
  }
}

TEST_F(WineGameTest, ResetShowsTheWholeRack) {
  choose({2, 5});
  wine->reset();
  for (auto& b : wine->rack) EXPECT_TRUE(b->visible);
}

TEST_F(WineGameTest, AnEmptyBottleLeftAsPlacedAnswersWithACaptionOnlyUntilItIsSet) {
  auto bottle = rt::Library::instance().create<WineBase>("miniGame_WineBase");
  // The tap below finds the bottle by this name under the board, so it must be named and added
  // first.
  bottle->name = "spare";
  wine->addChild(bottle);
  EXPECT_EQ(bottle->pos, WineBase::EMPTY);
  tap("MiniGame_6.spare");
  EXPECT_EQ(host->captions, std::vector<std::string>{"house8_kongping"});
  bottle->setPos(5);
  // pos is EMPTY again, as at the start, yet the second tap adds no caption. The answer therefore
  // depends on whether setPos has been called, not on pos alone.
  bottle->setPos(WineBase::EMPTY);
  tap("MiniGame_6.spare");
  EXPECT_EQ(host->captions.size(), 1u);
  bottle->setPos(0);
  EXPECT_FALSE(bottle->visible);
}

class PotionGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    potion = create<PotionGame>("MiniGame_8");
    potion->reset();
    // The list has to be filled before refreshJiu reads it. The places take the bottles in list
    // order, so the second place shows 6 and the fifth shows 11.
    host->bottles = {1, 6, 8, 10, 11, 14, 16};
    show(potion);
    potion->refreshJiu();
    potion->cb_complete = [this] { ++completions; };
  }
  // Taps the place showing the bottle and waits for the pour to end.
  void pour(int bottle) {
    for (int i = 0; i < PotionGame::PLACES; ++i)
      if (potion->places[i]->visible && potion->places[i]->pos == bottle) {
        // Place names start at 1: with the fixture's list, bottle 11 is at index 4 and is tapped
        // as j_5_mc. Ticking until the pour ends matters because a tap during a pour is refused.
        tap("MiniGame_8.j_" + std::to_string(i + 1) + "_mc");
        while (potion->isPlaying) tick();
        return;
      }
    // FAIL returns from this helper only; the calling test carries on with its next line.
    FAIL() << "no place shows bottle " << bottle;
  }
  std::shared_ptr<PotionGame> potion;
  int completions = 0;
};

TEST_F(PotionGameTest, TheRightOrderCompletesOnTheSeventhPour) {
  std::vector<std::string> expected;
  for (int b : {6, 11, 16, 8, 10, 14}) {
    pour(b);
    expected.push_back("house8_yaoshui2");
  }
  EXPECT_EQ(host->captions, expected);
  pour(1);
  EXPECT_EQ(completions, 1);
  // The completing pour adds no caption of its own, so the count stays at the six from the earlier
  // pours.
  EXPECT_EQ(host->captions.size(), 6u);
  EXPECT_EQ(potion->jiuArr, (std::vector<int>{6, 11, 16, 8, 10, 14, 1}));
  tap("MiniGame_8.j_1_mc");
  EXPECT_EQ(host->captions.back(), "house8_yaoshui1");
}

TEST_F(PotionGameTest, AnyOtherSevenShowNoReactionAndAnEighthIsRefusedUntilTheCupIsEmptied) {
  // These are the right seven bottles in ascending order, so only the pouring order differs from
  // the completing one.
  for (int b : {1, 6, 8, 10, 11, 14, 16}) pour(b);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(host->captions.back(), "house8_yaoshui2");
  tap("MiniGame_8.j_1_mc");
  EXPECT_EQ(host->captions.back(), "house8_yaoshui1");
  tap("MiniGame_8.reset_btn");
  EXPECT_EQ(host->captions.back(), "house8_yaoshui5");
  EXPECT_TRUE(potion->jiuArr.empty());
  pour(6);
  EXPECT_EQ(potion->jiuArr, std::vector<int>{6});
}

TEST_F(PotionGameTest, ATapDuringAPourChangesNothingAndEmptyingDuringItKeepsThatPour) {
  tap("MiniGame_8.j_2_mc");  // bottle 6
  ASSERT_TRUE(potion->isPlaying);
  EXPECT_FALSE(potion->places[1]->visible);
  auto donghua = potion->donghua_mc;
  // The pour animation picks its bottle by frame number, so bottle 6 means frame 6.
  EXPECT_EQ(donghua->getChild<rt::MovieClip>("di_mc")->currentFrame(), 6);
  tap("MiniGame_8.j_3_mc");
  EXPECT_EQ(host->captions, std::vector<std::string>{"house8_yaoshui3"});
  tap("MiniGame_8.reset_btn");
  // The running pour has not reached the list yet, so emptying clears nothing of it. Bottle 6 is
  // added when the pour ends, which is why the list then holds it.
  EXPECT_TRUE(potion->jiuArr.empty());
  while (potion->isPlaying) tick();
  EXPECT_EQ(potion->jiuArr, std::vector<int>{6});
  EXPECT_TRUE(potion->places[1]->visible);
  EXPECT_EQ(donghua->currentFrame(), 1);
}

TEST_F(PotionGameTest, FewerChosenBottlesShowOnlyThatManyPlaces) {
  host->bottles = {3, 9};
  potion->refreshJiu();
  EXPECT_EQ(potion->places[0]->pos, 3);
  EXPECT_EQ(potion->places[1]->pos, 9);
  EXPECT_EQ(potion->places[0]->currentFrame(), 3);
  // Two bottles fill indexes 0 and 1, so the hidden places start at 2.
  for (int i = 2; i < PotionGame::PLACES; ++i) EXPECT_FALSE(potion->places[i]->visible);
}

}  // namespace
}  // namespace minigametest
