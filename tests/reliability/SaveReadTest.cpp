// The save file read at start, against every cut of a real save of a finished play and random
// damage to it: each read gives no save or a record the game continues from, and leaves the
// file as it was.
#include <gtest/gtest.h>

#include <random>

#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/scene/GameStartSence.h"
#include "tests/reliability/PlayScript.h"
#include "tests/reliability/RecordCheck.h"
#include "tests/reliability/Scale.h"

namespace reliability {
namespace {

// Random damage: bits flipped, bytes overwritten, put in or taken out, a stretch repeated or
// dropped; one to four of them on the same copy.
Bytes damaged(const Bytes& real, std::mt19937_64& rng) {
  Bytes b = real;
  auto below = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int edits = 1 + static_cast<int>(below(4));
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = below(b.size() + 1);
    const std::size_t len = 1 + below(std::min<std::size_t>(16, b.size() - std::min(at, b.size()) + 1));
    switch (below(6)) {
      case 0:
        if (at < b.size()) b[at] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:
        if (at < b.size()) b[at] = static_cast<std::uint8_t>(below(256));
        break;
      case 2:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(below(256)));
        break;
      case 3:
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + len)));
        break;
      case 4: {
        const Bytes part(b.begin() + static_cast<std::ptrdiff_t>(at),
                         b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + len)));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(b.size() + 1)), part.begin(), part.end());
        break;
      }
      default:  // a marker byte of the format where it does not belong
        if (at < b.size()) b[at] = static_cast<std::uint8_t>(below(13));
        break;
    }
  }
  return b;
}

class SaveRead : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { real_ = new Bytes(finishedPlaySave()); }
  static void TearDownTestSuite() {
    delete real_;
    real_ = nullptr;
  }

  // The read the game makes at start; empty when it holds, else what went wrong.
  std::string readFault(const Bytes& bytes) {
    writeSaveFile(bytes);
    OstrelSave::clearInstance();
    auto record = OstrelSave::instance();
    if (saveFile() != bytes) return "the read changed the file";
    return recordFault(*record);
  }
  // A new start on the file: the title offers Continue exactly for a game, and Continue opens it
  // (with every switch as saved when the game wrote the file itself).
  std::string startFault(const Bytes& bytes, bool written = false) {
    writeSaveFile(bytes);
    restart(h);
    auto record = OstrelSave::instance();
    const bool offered = gamesupport::shown(*h.shell().startScene()->start2_btn);
    if (offered != record->hasGame()) return offered ? "Continue without a game" : "no Continue for a game";
    if (!offered) return "";
    continueThePlay(h);
    h.tick(48);
    if (saveFile() != bytes) return "the start changed the file";
    return playFault(h, *record, written);
  }

  static Bytes* real_;
  gamesupport::GameHarness h;
};

Bytes* SaveRead::real_ = nullptr;

TEST_F(SaveRead, TheRealSaveContinues) {
  const Bytes& real = *real_;
  EXPECT_EQ(readFault(real), "");
  ASSERT_TRUE(OstrelSave::instance()->hasGame());
  EXPECT_EQ(startFault(real, true), "");
}

TEST_F(SaveRead, EveryCutReadsAsNoSave) {
  const Bytes& real = *real_;
  for (std::size_t n = 0; n < real.size(); ++n) {
    const Bytes cut(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string fault = readFault(cut);
    ASSERT_EQ(fault, "") << "cut at " << n << " of " << real.size();
    // A save cut short is never taken for another game.
    ASSERT_FALSE(OstrelSave::instance()->hasGame()) << "cut at " << n << " of " << real.size();
  }
  // A start on a few of them shows the title without Continue.
  for (std::size_t n : {std::size_t{0}, real.size() / 2, real.size() - 1})
    EXPECT_EQ(startFault(Bytes(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(n))), "") << "cut at " << n;
}

TEST_F(SaveRead, RandomDamageReadsAsNoSaveOrAWholeGame) {
  const Bytes& real = *real_;
  std::mt19937_64 rng(20261226);
  // Every damaged copy is read; a start continues from the first of those that still hold a game.
  int starts = scaled(40, 1 << 30);
  int games = 0;
  for (int i = 0; i < 10000; ++i) {
    const Bytes bytes = damaged(real, rng);
    const std::string fault = readFault(bytes);
    ASSERT_EQ(fault, "") << "damaged copy " << i;
    if (!OstrelSave::instance()->hasGame()) continue;
    ++games;
    if (starts-- > 0) {
      ASSERT_EQ(startFault(bytes), "") << "damaged copy " << i;
    }
  }
  EXPECT_GT(games, 0) << "no damaged copy held a game: the damage is too coarse to reach the record's checks";
}

}  // namespace
}  // namespace reliability
