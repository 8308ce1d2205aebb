// The piano driven by taps on its keys.
#include "src/minigame/piano/PianoGame.h"

#include <cmath>

#include "runtime/audio/SoundLibrary.h"
#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

// Taps the keys of a piano panel shown on the fake host and checks its note matcher through three
// outputs: the count of notes matched, the right edge of the progress bar and the completion
// callback. The set-up resets the panel and hooks the callback before showing it. Notes are plain
// numbers that a helper turns into taps on instance paths. Tests that run several cases share one
// panel, so they set the count back to 0 before each case, while completions add up over the whole
// test.
class PianoGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<PianoGame>("MiniGame_5");
    game->reset();
    game->cb_complete = [this] { ++completions; };
    show(game);
  }
  // Numbers above 10 are the upper keys: 16 taps j_6up_mc, while 5 taps j_5_mc.
  void key(int index) {
    std::string n = index > 10 ? "j_" + std::to_string(index - 10) + "up_mc" : "j_" + std::to_string(index) + "_mc";
    tap("MiniGame_5." + n);
  }
  void play(const std::vector<int>& notes) {
    for (int n : notes) key(n);
  }
  // The bar is measured by its right edge, not its width, because that is what the pointArr
  // entries are compared with.
  double barRight() const { return game->yanse_mc->x + game->yanse_mc->width(); }

  std::shared_ptr<PianoGame> game;
  int completions = 0;
};

const std::vector<int> tune(PianoGame::password.begin(), PianoGame::password.end());

TEST_F(PianoGameTest, TheWholeTuneCallsBackOnceOnItsTwentiethNote) {
  play(std::vector<int>(tune.begin(), tune.end() - 1));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(game->currPWIndex(), 19);
  key(tune.back());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(game->currPWIndex(), 20);
  // After n right notes the bar ends at pointArr[n - 1], so the twentieth note lands on entry 19.
  EXPECT_NEAR(barRight(), game->pointArr[19], 1e-9);
}

TEST_F(PianoGameTest, WrongNotesAndTheMatcherWithoutMemory) {
  struct Case {
    const char* what;
    std::vector<int> notes;
    int count;
  };
  std::vector<int> twelve(tune.begin(), tune.begin() + 12);
  // A matcher that fell back to the longest fitting beginning would go on here with a count of 2;
  // the expected count is 0.
  std::vector<int> twelveThenTwo = twelve;
  twelveThenTwo.push_back(2);  // due is 16; the last two played (5, 2) would begin the tune
  // The fourth note is wrong in its place but is tried again as a first note: 5 leaves a count of
  // 1, 7 leaves 0.
  std::vector<int> threeThenFirst{5, 2, 16, 5};
  std::vector<int> threeThenSeven{5, 2, 16, 7};
  const Case cases[] = {{"twelve right, then a wrong one", twelveThenTwo, 0},
                        {"a wrong note that is the tune's first", threeThenFirst, 1},
                        {"a wrong note", threeThenSeven, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game->currPWIndex(0);
    play(c.notes);
    EXPECT_EQ(game->currPWIndex(), c.count);
    if (c.count == 0) {
      // An empty bar is 1 wide, not 0.
      EXPECT_DOUBLE_EQ(game->yanse_mc->width(), 1);
    }
    if (c.count == 1) {
      EXPECT_NEAR(barRight(), game->pointArr[0], 1e-9);
    }
  }
  EXPECT_EQ(completions, 0);
}

TEST_F(PianoGameTest, PastTheEndOfTheTuneAKeyIsWrongAndNothingIsReadBeyondIt) {
  struct Case {
    std::vector<int> after;
    int count;
  };
  // No note is due at a count of 20, so the next key can only begin the tune again: 5 gives 1, 5
  // then 2 gives 2, and 7 or 12 gives 0.
  const Case cases[] = {{{5}, 1}, {{5, 2}, 2}, {{7}, 0}, {{12}, 0}};
  for (const auto& c : cases) {
    game->currPWIndex(0);
    play(tune);
    ASSERT_EQ(game->currPWIndex(), 20);
    play(c.after);
    EXPECT_EQ(game->currPWIndex(), c.count);
  }
  // One completion for each of the four cases; the keys played after the tune add none.
  EXPECT_EQ(completions, 4);
}

TEST_F(PianoGameTest, EveryKeySoundsItsNoteAtItsPitch) {
  const std::vector<std::pair<int, std::string>> keys{
      {1, "PianoS1"},      {2, "PianoS2"},      {3, "PianoS3"},      {4, "PianoS4"},      {5, "PianoS5"},
      {6, "PianoS6"},      {7, "PianoS7"},      {8, "PianoS8"},      {11, "PianoS1Plus"}, {12, "PianoS2Plus"},
      {14, "PianoS4Plus"}, {15, "PianoS5Plus"}, {16, "PianoS6Plus"}};
  // MIDI notes: C4 = 60 ... C5 = 72; the upper keys are the sharps.
  const std::map<int, int> midi{{1, 60}, {2, 62}, {3, 64}, {4, 65}, {5, 67}, {6, 69}, {7, 71},
                                {8, 72}, {11, 61}, {12, 63}, {14, 66}, {15, 68}, {16, 70}};
  game->currPWIndex(20);
  for (const auto& [index, id] : keys) {
    key(index);
    EXPECT_EQ(sounds().back(), id);
    auto sound = rt::SoundLibrary::instance().find(id);
    ASSERT_TRUE(sound);
    // The strongest period by autocorrelation over the first 4,096 samples.
    const auto& s = sound->samples();
    int sr = sound->sampleRate(), best = 0;
    double bestScore = -1;
    // These lags cover roughly 200 to 1,100 Hz, which leaves room around C4 (about 262 Hz) and C5
    // (about 523 Hz).
    for (int lag = sr / 1100; lag <= sr / 200; ++lag) {
      double score = 0;
      // A longer lag sums fewer products, which favours the true period over its multiples.
      for (int i = 0; i + lag < 4096 && i + lag < static_cast<int>(s.size()); ++i) score += double(s[i]) * s[i + lag];
      if (score > bestScore) bestScore = score, best = lag;
    }
    double hz = double(sr) / best;
    // 69 is A4 at 440 Hz and an octave is 12 steps: 262 Hz gives 69 - 9 = 60.
    int nearest = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440)));
    EXPECT_EQ(nearest, midi.at(index)) << id << " sounds at " << hz << " Hz";
  }
}

TEST_F(PianoGameTest, ProgressPointsAreReadOnceAndLeaveThePanel) {
  EXPECT_EQ(game->pointArr.size(), 20u);
  for (int k = 1; k <= 20; ++k) EXPECT_FALSE(game->getChildByName("p_" + std::to_string(k) + "_mc"));
  // Strictly rising points mean that each right note makes the bar longer.
  for (std::size_t k = 1; k < game->pointArr.size(); ++k) EXPECT_GT(game->pointArr[k], game->pointArr[k - 1]);
}

}  // namespace
}  // namespace minigametest
