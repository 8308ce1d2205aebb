// Save in play, play on, end the game: Continue brings back the saved state, not the later one.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "src/play/Game.h"
#include "src/play/OstrelSave.h"
#include "src/layer/UILayer.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/layer/item/ItemLayer.h"
#include "src/scene/GameStartSence.h"
#include "src/tools/save/SaveBin.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveAndContinue : public ShellTest {
 protected:
  void newGame() {
    h.runScript("tap start_btn\ntick 12\ntap skip_btn\ntick 24\ndialogue\n");
  }
  void saveFromTheInventory() {
    auto game = d().play();
    d().tapObject(*game->uiLayer->itemList_mc, "inventory");
    h.tick(12);
    d().tapObject(*game->itemsLayer->save_btn, "save");
    h.tick(12);
    d().tapObject(*game->itemsLayer->back_btn, "back");
    h.tick(12);
  }
};

TEST_F(SaveAndContinue, ContinueRestoresTheSaveNotTheEnd) {
  newGame();
  h.runScript("hotspot house1_ditan\ntick 6\nhotspot house1_ditan\ntick 12\n");
  ASSERT_TRUE(d().switchOn("1_1_yaoshi"));
  saveFromTheInventory();
  const auto path = tools::SaveBin::pathOf(OstrelSave::ID);
  ASSERT_TRUE(std::filesystem::exists(path));
  const auto saved = fileBytes(path);

  // play on, then the bad ending
  h.runScript("tap right_btn\ntick 12\nitem Item_101\nhotspot house1_chouti\ntick 12\n");
  ASSERT_TRUE(d().switchOn("1_2_choutiOpen"));
  auto firstPlay = d().play();
  q().gameOver();
  EXPECT_EQ(q().state(), "over");
  EXPECT_EQ(fileBytes(path), saved);  // the ending writes no save of the play
  EXPECT_TRUE(q().startScene()->start2_btn->visible);

  q().gameStart();
  d().tapObject(*q().startScene()->start2_btn, "continue");
  h.tick(24);
  EXPECT_EQ(q().state(), "play");
  EXPECT_NE(d().play(), firstPlay);
  EXPECT_EQ(d().currentRoom(), "house_1");
  EXPECT_EQ(d().currentView(), "house1_1");  // the room's start view
  EXPECT_EQ(d().items(), (std::vector<std::string>{"Item_101"}));
  EXPECT_EQ(d().caption(), "") << "a continued play announces no pick-up";
  EXPECT_TRUE(d().switchOn("1_1_yaoshi"));
  EXPECT_FALSE(d().switchOn("1_2_choutiOpen"));
}

// Cancelling the quit prompt in play also lifts the play's pause.
TEST_F(SaveAndContinue, QuitPromptCancelledInPlayUnpauses) {
  newGame();
  d().play()->setIsPause(true);
  h.back();
  h.tick(12);
  d().answerAlert(false);
  h.tick(12);
  EXPECT_FALSE(Quenfold::exitDialog->visible);
  EXPECT_FALSE(d().play()->runManager()->isPause());
}

// The ending goes on when its end state cannot be written; the title still follows the save.
TEST_F(SaveAndContinue, EndingSurvivesAnUnwritableSharedRecord) {
  const auto great = tools::SaveBin::pathOf("great");
  std::filesystem::remove(great);
  std::filesystem::create_directories(great);  // a folder where the file goes: the write fails
  q().gameOver();
  EXPECT_EQ(q().state(), "over");
  EXPECT_TRUE(h.logged("the end state was not written"));
  EXPECT_FALSE(q().startScene()->start2_btn->visible);
  EXPECT_FALSE(q().nimbrelWait()->visible);  // nothing reached the error route
}

}  // namespace
}  // namespace shelltest
