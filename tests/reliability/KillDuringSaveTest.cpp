// A play saving after every step, killed at random moments: the save file is always the last
// whole save or the one that was being written, and the next start continues from it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "src/play/OstrelSave.h"
#include "src/tools/save/SaveBin.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/PlayScript.h"
#include "tests/reliability/RecordCheck.h"
#include "tests/reliability/Scale.h"

namespace reliability {
namespace {

// Forks a copy of the play that goes on with `commands`, saving after each one and telling
// the parent the fingerprint of each record before it writes it; kills it after `delay`.
// Returns the fingerprints it told, in order.
std::vector<std::uint64_t> playSavingUntilKilled(gamesupport::GameHarness& h, const std::vector<std::string>& commands,
                                                 std::chrono::microseconds delay) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    ::close(fds[0]);
    try {
      play(h, commands, [&](std::size_t) {
        if (h.driver().scene() != "play") return;
        const std::uint64_t next = fingerprint(OstrelSave::instance()->getGameSaveByteArray());
        if (::write(fds[1], &next, sizeof next) != sizeof next) ::_exit(2);
        saveThePlay(h);
      });
    } catch (...) {
      ::_exit(3);
    }
    ::pause();  // the play is over: wait for the kill
    ::_exit(0);
  }
  ::close(fds[1]);
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::vector<std::uint64_t> told;
  std::uint64_t f = 0;
  while (::read(fds[0], &f, sizeof f) == sizeof f) told.push_back(f);
  ::close(fds[0]);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("the saving play ended before the kill (status " + std::to_string(status) + ")");
  return told;
}

TEST(KillDuringSave, AKilledSaveLeavesTheLastOrTheNewRecordAndTheNextStartContinuesFromIt) {
  gamesupport::GameHarness h;
  const auto start = scriptCommands("rooms1to4.txt");
  const auto whole = scriptCommands("rooms1to8_good.txt");
  ASSERT_TRUE(std::equal(start.begin(), start.end(), whole.begin()));
  play(h, start);
  saveThePlay(h);

  // The parent walks on through the play between rounds (saving as it goes), so the kills
  // fall all over it, from the corridor to the last room.
  const int rounds = scaled(100, 1000);
  const std::size_t last = whole.size() - 60;  // the ending's commands save nothing
  const std::size_t stride = std::max<std::size_t>(1, (last - start.size()) / static_cast<std::size_t>(rounds));
  std::size_t at = start.size();
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> delayUs(0, 300000);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", after command " + std::to_string(at));
    const auto before = saveFile();
    ASSERT_TRUE(before);
    const std::vector<std::string> rest(whole.begin() + static_cast<std::ptrdiff_t>(at), whole.end());
    const auto told = playSavingUntilKilled(h, rest, std::chrono::microseconds(delayUs(rng)));

    const auto after = saveFile();
    ASSERT_TRUE(after) << "the save file is gone";
    // The child told each record before writing it: the file is the last one told (written
    // or not yet replaced) or the one before it, or still the old file.
    std::vector<std::uint64_t> allowed = {fingerprint(*before)};
    if (told.size() >= 2) allowed = {told[told.size() - 2]};
    if (!told.empty()) allowed.push_back(told.back());
    ASSERT_NE(std::find(allowed.begin(), allowed.end(), fingerprint(*after)), allowed.end())
        << "the save file is neither the last whole save nor the new one (" << told.size() << " saves begun)";
    auto record = OstrelSave::readChecked(*after);
    ASSERT_TRUE(record && record->hasGame());
    ASSERT_EQ(recordFault(*record), "");

    const std::string next = inChild([&] {
      restart(h);
      continueThePlay(h);
      h.tick(24);
      if (saveFile() != after) return std::string("the start changed the save file");
      return playFault(h, *record);
    });
    ASSERT_EQ(next, "") << "the next start";

    for (std::size_t k = 0; k < stride && at < last; ++k, ++at) play(h, {whole[at]});
    saveThePlay(h);
  }
  // Each kill inside a write left its temporary (the next start removes it once it is old).
  int cut = 0;
  for (const auto& e : std::filesystem::directory_iterator(tools::SaveBin::folder()))
    cut += e.path().filename().string().rfind(".ostrel.sav.tmp-", 0) == 0;
  EXPECT_GT(cut, 0) << "no kill fell inside a write";
}

}  // namespace
}  // namespace reliability
