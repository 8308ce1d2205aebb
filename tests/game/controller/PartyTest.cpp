// The party, the player switch and the aim point that follows a press on the room.
#include "src/layer/MainLayer.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

using Party = PlayFixture;

// Covers who is playing and what follows from it. A switch moves on through playerArray, wraps
// after the last entry, and sets the aim, the room mask, the daughter's layer and the HUD button
// for the new player. The pointer test ticks after its moves before it reads the aim.
TEST_F(Party, EachPlayerSwitchPlacesTheAimMaskAndHud) {
  auto g = startPlay(true);
  g->playerArray = {1, 2, 3};
  // The true asks for the view at once, without a slide, so currPic can be read on the next line.
  g->currHouse->showPic("house1_2", true);  // a view with a daughter-only layer
  auto daughterLayer = g->currHouse->currPic->pic->getChildByName("mask_mc");
  ASSERT_TRUE(daughterLayer);
  struct Row {
    int player;
    bool aimShown;
    double aimX, aimY;
    int aimFrame;
    double maskY;
    bool layerShown;
  };
  // The rows depend on their order: the play starts with player 1 at index 0, so three switches
  // give 2, 3 and, after the wrap, 1. The father's aim is parked at negative coordinates.
  const Row rows[] = {{2, true, 270, 160, 1, 320, false},
                      {3, true, 270, 160, 2, 0, true},
                      {1, false, -543, -320, 1, 320, false}};
  for (const auto& row : rows) {
    g->sightLayer->x = 5;  // wherever the last player left it
    g->switchPlayer();
    EXPECT_EQ(g->currPlayer(), row.player);
    EXPECT_EQ(g->sightLayer->visible, row.aimShown) << row.player;
    EXPECT_EQ(g->sightLayer->x, row.aimX) << row.player;
    EXPECT_EQ(g->sightLayer->y, row.aimY) << row.player;
    EXPECT_EQ(g->sightLayer->currentFrame(), row.aimFrame) << row.player;
    EXPECT_EQ(g->mainLayer->mask_c_mc->y, row.maskY) << row.player;
    EXPECT_EQ(daughterLayer->visible, row.layerShown) << row.player;
    EXPECT_EQ(g->uiLayer->switchPlayer_btn->currentFrame(), row.player);
  }
}

TEST_F(Party, APartyOfOneOnlyTurnsTheGlowOff) {
  auto g = startPlay(true);
  // Checked first, so that the later check proves the switch turned the glow off.
  ASSERT_TRUE(g->uiLayer->isFaceLightShow());
  g->switchPlayer();
  EXPECT_EQ(g->currPlayerIndex(), 0);
  EXPECT_FALSE(g->uiLayer->isFaceLightShow());
}

TEST_F(Party, PartyEdges) {
  auto g = startPlay(true);
  g->addPlayer(2);
  g->addPlayer(2);  // duplicates are kept
  EXPECT_EQ(g->playerArray, (std::vector<int>{1, 2, 2}));
  // One call removes one entry: {1, 2, 2} becomes {1, 2}.
  g->removePlayer(2);
  EXPECT_EQ(g->playerArray, (std::vector<int>{1, 2}));
  g->removePlayer(3);
  EXPECT_EQ(g->playerArray, (std::vector<int>{1, 2}));
  // Index 1 points at player 2. Removing that player leaves {1} and does not pull the index back,
  // so currPlayer answers 0 instead of reading past the end.
  g->setCurrPlayerIndex(1);
  g->removePlayer(2);
  EXPECT_EQ(g->currPlayer(), 0);  // the index lies outside the party
  g->setCurrPlayerIndex(-1);
  EXPECT_EQ(g->currPlayer(), 0);
}

TEST_F(Party, WithoutACurrentAmuletTheCrosshairKeepsItsFrame) {
  auto g = startPlay(true);
  g->addPlayer(2);
  auto crosshair = g->sightLayer->getChild<rt::DisplayObjectContainer>("zhunxing_mc");
  ASSERT_TRUE(crosshair);
  auto amuletFrame = crosshair->getChild<rt::MovieClip>("mc_mc");
  // Frame 3 differs from the frame that amulet 2 gives below, so the two outcomes cannot be
  // confused.
  amuletFrame->gotoAndStop(3);
  ASSERT_EQ(g->itemsLayer->amuletIndex, 0);
  g->switchPlayer();
  EXPECT_EQ(amuletFrame->currentFrame(), 3);
  // Goes back to the father, so that the next switch enters player 2 again, this time with an
  // amulet to show.
  g->switchPlayer();
  g->addAmulet(2);
  g->switchPlayer();
  EXPECT_EQ(amuletFrame->currentFrame(), 2);
}

TEST_F(Party, TheAimFollowsAPressOnTheRoomUntilAnyRelease) {
  auto g = startPlay(true);
  g->talkLayer->setVO(nullptr);  // the opening dialogue would take the taps
  g->addPlayer(2);
  g->switchPlayer();
  harness->press(100, 50);
  harness->move(200, 120);
  tick();
  EXPECT_EQ(g->sightLayer->x, 200);
  EXPECT_EQ(g->sightLayer->y, 120);
  // The release is made over a HUD control, to show that letting go there ends the aiming too.
  const auto box = g->uiLayer->help_mc->getBounds(nullptr);
  const rt::Point hud{box.x + box.width / 2, box.y + box.height / 2};
  harness->move(hud.x, hud.y);
  harness->release(hud.x, hud.y);
  // Moved after the release: the aim must keep hud.x, not jump to 10.
  harness->move(10, 10);
  tick();
  EXPECT_EQ(g->sightLayer->x, hud.x);
  // A press on the HUD does not move it.
  harness->press(hud.x, hud.y);
  harness->move(300, 200);
  tick();
  EXPECT_EQ(g->sightLayer->x, hud.x);
  harness->release(300, 200);
  // The father never moves it.
  g->switchPlayer();
  harness->press(100, 50);
  harness->move(150, 60);
  tick();
  EXPECT_EQ(g->sightLayer->x, -543);
  harness->release(150, 60);
}

}  // namespace
}  // namespace controllertest
