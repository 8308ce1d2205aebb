// Hotspot taps routed by the hotspot's own room number, room changes with their music, and the
// mini-game host.
#include <stdexcept>

#include "runtime/display/Create.h"
#include "src/house/ClickArea.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/MiniGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

// Checks how a play routes hotspot taps, changes rooms with their music, and opens and closes
// mini-games. For the taps, all eight rooms are replaced by spies that only record the ids they
// are given, and each tap is sent to a hotspot built for one room number. The room changes are
// judged by the current room and the sound log. The mini-game tests look at the current game, its
// help and its entry in the run manager, with ticks in between so that queued changes take effect.
class ClickSpy : public HouseBase {
 public:
  std::vector<std::string> clicks;
  void houseClick(const std::string& id) override { clicks.push_back(id); }
};

// A hotspot as a room of play builds it.
std::shared_ptr<ClickArea> hotspot(const std::shared_ptr<Game>& play, int houseIndex, const std::string& guId) {
  auto area = std::make_shared<ClickArea>();
  // The room number alone decides which room gets the tap. The guId is passed on as the clicked id
  // and also appears in the log.
  area->params.set("houseIndex", houseIndex);
  area->params.set("guId", guId);
  rt::finishCreation(area);
  area->setPlay(play);
  return area;
}

void tapOn(ClickArea& area) {
  rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0, false);
  // The event goes straight to the hotspot, so it needs neither a place on the stage nor a
  // position under the pointer.
  area.dispatchEvent(click);
}

using RoomRouting = PlayFixture;

TEST_F(RoomRouting, HotspotTapsReachTheRoomTheHotspotNamesAndOnlyForTheFather) {
  auto g = startPlay(true);
  std::map<int, std::shared_ptr<ClickSpy>> spies;
  // Each spy is stored twice: in houseObj, where the routing finds it, and in spies with its own
  // type, so that its clicks can be read.
  for (int n = 1; n <= 8; ++n) g->houseObj["house_" + std::to_string(n)] = spies[n] = rt::make<ClickSpy>();
  g->playerArray = {1, 2, 3};
  struct Row {
    int player;  // index into the party
    int houseIndex;
    bool reaches;
  };
  // Only the first row reaches a room. Rows two and three fail because the tapping player is not
  // the father, and rows four and five because 0 and 9 lie outside rooms 1 to 8.
  const Row rows[] = {{0, 2, true}, {1, 2, false}, {2, 5, false}, {0, 0, false}, {0, 9, false}};
  for (const auto& row : rows) {
    for (auto& [n, s] : spies) s->clicks.clear();
    const std::string guId = "house" + std::to_string(row.houseIndex) + "_spot";
    g->setCurrPlayerIndex(row.player);
    auto area = hotspot(g, row.houseIndex, guId);
    // Only lines logged after this point count for the row. The first two rows share the id
    // house2_spot, so a search of the whole log would find the first row's line again in the
    // second.
    const auto linesBefore = harness->log().size();
    tapOn(*area);
    bool loggedId = false;
    for (std::size_t i = linesBefore; i < harness->log().size(); ++i)
      loggedId = loggedId || harness->log()[i].find("id = " + guId) != std::string::npos;
    // The range is tested first because spies[0] or spies[9] would insert an empty pointer and
    // then dereference it.
    const bool reached = row.houseIndex >= 1 && row.houseIndex <= 8 && spies[row.houseIndex]->clicks.size() == 1;
    EXPECT_EQ(reached, row.reaches) << "player index " << row.player << " room " << row.houseIndex;
    for (auto& [n, s] : spies) {
      if (n != row.houseIndex) {
        EXPECT_TRUE(s->clicks.empty());
      }
    }
    // The father's tap is logged even for rooms 0 and 9, which no room receives, while a tap by
    // another player leaves no such line.
    EXPECT_EQ(loggedId, row.player == 0) << "player index " << row.player;
  }
  // Routed by the hotspot, not by the room on screen (house_1 is current).
  EXPECT_EQ(g->currHouse->houseID, "house_1");
}

TEST_F(RoomRouting, RoomChangesPlayTheRoomsMusicAndTheDoorForTheFirstFive) {
  auto g = startPlay(true);
  struct Row {
    // A pointer to member lets each row name the opening method it tests. All eight take an
    // optional view id.
    void (Game::*open)(const std::optional<std::string>&);
    const char* room;
    const char* music;
    bool kaimen;
  };
  const Row rows[] = {
      {&Game::openHouse1, "house_1", "moti_3", true}, {&Game::openHouse2, "house_2", "moti_1", true},
      {&Game::openHouse3, "house_3", "moti_3", true}, {&Game::openHouse4, "house_4", "moti_1", true},
      {&Game::openHouse5, "house_5", "moti_1", true}, {&Game::openHouse6, "house_6", "moti_3", false},
      {&Game::openHouse7, "house_7", "moti_3", false}, {&Game::openHouse8, "house_8", "moti_4", false},
  };
  for (const auto& row : rows) {
    harness->sound().clear();
    // Music that is already playing is not started again, so each row begins with none. Otherwise
    // house_5, which has moti_1 like house_4 before it, would log no music. The name can be
    // dereferenced because the new game and every row leave a track playing.
    tools::SoundManager::instance().stopMusic(*tools::SoundManager::instance().currentMusicName);
    tools::SoundManager::instance().currentMusicName.reset();
    ((*g).*row.open)(std::nullopt);
    EXPECT_EQ(g->currHouse->houseID, row.room);
    auto names = played();
    EXPECT_NE(std::find(names.begin(), names.end(), row.music), names.end()) << row.room;
    // Both directions are checked: the door sound must be heard for rooms 1 to 5 and must be
    // absent for 6 to 8.
    EXPECT_EQ(std::find(names.begin(), names.end(), "kaimen") != names.end(), row.kaimen) << row.room;
  }
  g->openHouse3(std::string("house3_2"));
  EXPECT_EQ(g->currHouse->currPic->id, "house3_2");
}

TEST_F(RoomRouting, MusicThatPlaysGoesOnAndAPlayOffScreenChangesNoMusic) {
  auto g = startPlay(true);
  // setCurrHouse is used instead of the opening methods, whose door sound would put a call into
  // the log that has to stay empty.
  g->setCurrHouse("house_2");
  harness->sound().clear();
  g->setCurrHouse("house_4");  // moti_1 again
  EXPECT_TRUE(harness->sound().calls().empty());
  // Off the stage the play still changes its room, but moti_1 remains the current music although
  // house_8 has moti_4.
  stage().removeChild(g.get());
  g->openHouse8();
  EXPECT_EQ(g->currHouse->houseID, "house_8");
  EXPECT_EQ(tools::SoundManager::instance().currentMusicName, "moti_1");
}

TEST_F(RoomRouting, ShowMiniGameOpensClosesAndRefusesUnknownIds) {
  auto g = startPlay(true);
  try {
    g->showMiniGame(std::string("nope"));
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "没有这个minigame  id = nope");
  }
  g->showMiniGame(std::string("deng"));
  auto deng = g->getMiniGame("deng");
  EXPECT_EQ(g->miniGameLayer->currGame(), deng);
  EXPECT_TRUE(deng->isStart);
  EXPECT_EQ(g->helpLayer->body(), deng->helpMc);
  // The help is emptied by hand so that the second opening, at the end of the test, can show that
  // it does not fill it again.
  g->helpLayer->setBody(nullptr);
  g->showMiniGame(std::nullopt);
  EXPECT_EQ(g->miniGameLayer->currGame(), nullptr);
  EXPECT_FALSE(deng->isStart);
  // A closed game's run entry stays.
  const auto entry = tools::RunFunction::bind(deng, &MiniGame::enterFrame);
  tick();
  EXPECT_TRUE(g->runManager()->hasRunFunction(entry));
  g->showMiniGame(std::string("deng"));
  EXPECT_EQ(g->helpLayer->body(), nullptr);  // the help opens by itself the first time only
}

TEST_F(RoomRouting, AGameShownAgainBeforeItsRemovalDrainsKeepsRunning) {
  auto g = startPlay(true);
  auto deng = g->getMiniGame("deng");
  const auto entry = tools::RunFunction::bind(deng, &MiniGame::enterFrame);
  g->showMiniGame(std::string("deng"));
  tick();
  g->showMiniGame(std::string("huarong"));  // queues the removal of deng's entry
  // No tick lies between the two calls, so the removal is still waiting when deng is opened again.
  g->showMiniGame(std::string("deng"));
  // The ticks give the queued removal its chance to run, and the entry must still be there
  // afterwards.
  tick(2);
  EXPECT_TRUE(g->runManager()->hasRunFunction(entry));
  EXPECT_TRUE(deng->isStart);
}

}  // namespace
}  // namespace controllertest
