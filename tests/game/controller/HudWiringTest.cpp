// The HUD's controls, tapped where they show, reach the controller's handlers.
#include "runtime/harness/InstancePath.h"
#include "src/amulet/AmuletBase.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/item/ItemBox.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

// Taps each HUD control at a point found on the stage, then reads the result from the game's
// layers, so both the layout and the handler take part in the check. SetUp starts a new play and
// clears the opening dialogue first. The father's and the mother's controls have separate tests.
class HudWiring : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    g = startPlay(true);
    g->talkLayer->setVO(nullptr);  // the opening dialogue would take the taps
    tick();
  }
  void tapOn(const rt::DisplayObject& control) {
    auto p = rt::tapPointOf(stage(), control);
    // The assertion returns from tapOn only, so the calling test still runs its own checks,
    // without the press having been made.
    ASSERT_TRUE(p) << control.name << " cannot be tapped";
    harness->press(p->x, p->y);
    harness->release(p->x, p->y);
  }
  std::shared_ptr<Game> g;
};

TEST_F(HudWiring, FatherControls) {
  tapOn(*g->uiLayer->help_mc);
  EXPECT_EQ(g->helpLayer->body(), g->helper_baba);
  EXPECT_FALSE(g->uiLayer->isFaceLightShow());
  // The help layer lies above the HUD, so its body is cleared before the next control is tapped.
  g->helpLayer->setBody(nullptr);

  tapOn(*g->uiLayer->right_btn);
  // Gives the slide time to end; a slide asked for while one runs is ignored.
  tick(8);
  EXPECT_EQ(g->currHouse->currPic->id, "house1_2");
  tapOn(*g->uiLayer->left_btn);
  tick(8);
  EXPECT_EQ(g->currHouse->currPic->id, "house1_1");

  g->addItemById("Item_101");
  g->addItemById("Item_102");
  tapOn(*g->uiLayer->currItem_mc);
  EXPECT_EQ(g->getCurrItemID(), "Item_101");

  tapOn(*g->uiLayer->itemList_mc);
  EXPECT_TRUE(g->itemsLayer->visible);
}

TEST_F(HudWiring, MotherControls) {
  g->addPlayer(2);
  tapOn(*g->uiLayer->switchPlayer_btn);
  ASSERT_EQ(g->currPlayer(), 2);
  g->addAmulet(2);
  g->addAmulet(3);
  tapOn(*g->uiLayer->amuletList_mc);
  // amuletIndex holds the amulet's number, not its place in the bag: two amulets, yet the next tap
  // gives 3.
  EXPECT_EQ(g->itemsLayer->amuletIndex, 2);
  tapOn(*g->uiLayer->amuletList_mc);
  EXPECT_EQ(g->itemsLayer->amuletIndex, 3);
  clearCaption(*g);
  tapOn(*g->uiLayer->userAmulet_btn);  // the passage amulet on nothing
  EXPECT_EQ(caption(*g), text("mama_noDong"));
  EXPECT_TRUE(g->amulet_3->visible);
  tapOn(*g->uiLayer->help_mc);
  EXPECT_EQ(g->helpLayer->body(), g->helper_mama);
}

}  // namespace
}  // namespace controllertest
