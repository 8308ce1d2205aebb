// The art of rooms 1 to 4, the HUD and the play's panels as a player sees them at 1x: every view
// and close-up, the inventory, each help page and a dialogue, each text readable and clear of
// the others, each thing to tap big enough and in contrast with its surroundings.
#include <cstdlib>
#include <tuple>

#include "runtime/core/Runtime.h"
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/layer/item/ItemLayer.h"
#include "tests/game/house/ArtRules.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

class RoomArt : public RoomFixture {
 protected:
  // The faults of root as it is drawn now; ART_SNAP_DIR, when set, keeps a picture of each.
  void check(rt::DisplayObject& root, std::vector<arttest::Target> targets, const std::string& where) {
    for (auto& f : arttest::artFaults(rt::Runtime::instance().stage(), root, targets, where)) faults.push_back(f);
    for (auto& f : arttest::tapAreaFaults(rt::Runtime::instance().stage(), root, targets, where)) faults.push_back(f);
    if (const char* dir = std::getenv("ART_SNAP_DIR")) h->snapshot(std::string(dir) + "/" + where + ".png");
  }
  void TearDown() override {
    for (auto& f : faults) ADD_FAILURE() << f;
    RoomFixture::TearDown();
  }
  void checkRooms(const std::string& state);
  std::vector<std::string> faults;
};

TEST_F(RoomArt, ViewsAndCloseUps) { checkRooms(""); }

// The same views with what the play opens and brings out on show: the rug turned, the drawer,
// box, cabinet and book open, the seals and locks on the doors, the pieces that appear.
TEST_F(RoomArt, ViewsAndCloseUpsOpened) {
  for (const char* id :
       {"1_1_ditan", "1_1_xiangziOpen", "1_1_shikuaiShow", "1_2_choutiOpen", "1_2_yuepuBShow", "1_3_pingzi", "1_3_menK",
        "1_3_menF", "2_1_guimen", "2_1_dangaoView", "2_1_yuepuAShow", "2_4_zhutai", "2_3_menK", "2_3_menF",
        "3_2_shuOpen", "4_1_menK", "4_1_menF", "4_2_menK", "4_2_menF"})
    set(id);
  h->tick(80);
  checkRooms("opened ");
}

void RoomArt::checkRooms(const std::string& state) {
  for (int n = 1; n <= 4; ++n)
    for (const auto& [id, vo] : g()->houseObj.at("house_" + std::to_string(n))->picObj) {
      goTo(n, id);
      h->tick(48);
      check(*vo->pic, arttest::hotspotTargets(*vo->pic), state + id);
    }
  const std::tuple<int, std::string, std::shared_ptr<rt::DisplayObjectContainer>> closeUps[] = {
      {1, "house1_1_xiangzi", dynamic_cast<House1Base&>(room(1)).xiangzi_b},
      {3, "house3_1_M_lsj", dynamic_cast<House3Base&>(room(3)).liushengji},
      {3, "house3_2_book", dynamic_cast<House3Base&>(room(3)).book},
      {4, "house4_3_M_pingzi", dynamic_cast<House4Base&>(room(4)).pingzi}};
  for (const auto& [n, name, clip] : closeUps) {
    goTo(n, "house" + std::to_string(n) + "_1");
    g()->blackLayer->setBody(clip);
    h->tick(24);
    auto targets = arttest::hotspotTargets(*clip);
    targets.push_back(arttest::drawnTarget("close_btn", *g()->blackLayer->close_btn));
    check(*clip, targets, state + name);
    g()->blackLayer->setBody(nullptr);
    h->tick(24);
  }
}

TEST_F(RoomArt, HudInventoryHelpAndDialogue) {
  auto& ui = *g()->uiLayer;
  g()->addItemById("Item_101");
  g()->addItemById("Item_102");
  h->tick(80);
  auto hudTargets = arttest::buttonTargets(ui);
  for (auto* o :
       {static_cast<rt::DisplayObject*>(ui.itemList_mc.get()), static_cast<rt::DisplayObject*>(ui.currItem_mc.get()),
        static_cast<rt::DisplayObject*>(ui.help_mc.get()), static_cast<rt::DisplayObject*>(ui.switchPlayer_btn.get())})
    hudTargets.push_back(arttest::drawnTarget(o->name, *o));
  check(ui, hudTargets, "hud");

  g()->onItemListClick();
  h->tick(24);
  check(*g()->itemsLayer, arttest::buttonTargets(*g()->itemsLayer), "inventory");
  g()->itemsLayer->visible = false;
  h->tick(2);

  const std::pair<const char*, std::shared_ptr<rt::MovieClip>> helps[] = {{"help_1", g()->helper_baba},
                                                                          {"help_2", g()->helper_mama},
                                                                          {"help_3", g()->helper_nver},
                                                                          {"help_4", g()->helper_hecheng}};
  for (const auto& [name, clip] : helps) {
    auto& help = *g()->helpLayer;
    help.setBody(clip);
    h->tick(24);
    for (int page = 1; page <= clip->totalFrames(); ++page) {
      clip->gotoAndStop(page);
      h->tick(2);
      check(help, arttest::buttonTargets(help), std::string(name) + "_page" + std::to_string(page));
    }
    help.setBody(nullptr);
    h->tick(24);
  }

  // the in-game dialog, a narration page, the centre tips and the room's name
  const auto& she = stringTable::StringTable::getString("common_she");
  g()->alertLayer->setText(she.captionText() ? *she.captionText() : std::string("?"));
  g()->alertLayer->show();
  h->tick(24);
  check(*g()->alertLayer, arttest::buttonTargets(*g()->alertLayer), "alert");
  g()->alertLayer->close();
  h->tick(24);
  g()->blackLayer->setText(std::make_shared<const stringTable::NarrationPages>(
      stringTable::NarrationPages{std::string("不知過了多久，爸爸在臥室裡醒了過來。")}));
  h->tick(30);
  check(*g()->blackLayer, {}, "narration");
  g()->blackLayer->setText(nullptr);
  h->tick(30);
  goTo(2, "house2_1");
  ui.showCenterTips(std::string("得到物品 鐵鑰匙"));
  h->tick(10);
  check(*ui.centerTips_mc, {}, "center_tips");
  check(*ui.mingzi_mc, {}, "room_name");
  h->tick(80);

  goTo(1, "house1_3");
  d().tapHotspot("house1_men");
  h->tick(24);
  ASSERT_TRUE(g()->talkLayer->visible);
  check(*g()->talkLayer, {}, "dialogue");
}

}  // namespace
}  // namespace housetest
