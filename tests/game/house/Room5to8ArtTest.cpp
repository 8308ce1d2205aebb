// The art of rooms 5 to 8 read by a player's eye (the rules of ArtRules.h): every view and
// close-up as a new play first shows it and with all of its room's progress made, every item's
// pictures in the inventory, and the nine puzzle panels.
#include <cstdlib>
#include <map>

#include "runtime/core/Runtime.h"
#include "src/house/House5Base.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/play/ItemLibrary.h"
#include "tests/game/house/ArtRules.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Texts out of sight on purpose: the ball run's goal waits at the far end of its track, the bottle
// of the pouring animation is drawn only while it pours, and a find hidden under what covers it
// (the puzzle piece behind the loose tile, the card under the pillow) shows once it is uncovered;
// the toilet behind the shut folding door is reached through the door, which takes the taps.
bool restsOutOfSight(const std::string& fault) {
  for (const char* hidden :
       {"(MiniGame_4.hit_mc.over_mc) cannot be seen", "(MiniGame_8.donghua_mc.", "(pintu_mc) cannot be seen",
        "(shenpan_mc) cannot be seen", "house5_1 (first seen): house5_matong "})
    if (fault.find(hidden) != std::string::npos) return true;
  return false;
}

// The shut folding door's name lies on the door, which takes the taps itself: the toilet's hotspot
// behind it is not what that name marks.
bool tappedThroughItsDrawing(const std::string& fault) {
  return fault.find("house5_1 (first seen): text \"摺門 (關)\"") != std::string::npos;
}

class ArtLate : public RoomFixture {
 protected:
  rt::Stage& stage() { return rt::Runtime::instance().stage(); }
  void expectRules(rt::DisplayObject& root, const std::string& where) {
    auto targets = arttest::hotspotTargets(root);
    for (auto& t : arttest::buttonTargets(root)) targets.push_back(t);
    for (const auto& f : arttest::artFaults(stage(), root, targets, where))
      if (!restsOutOfSight(f)) ADD_FAILURE() << f;
    if (const char* dir = std::getenv("ART_SNAP_DIR")) h->snapshot(std::string(dir) + "/" + where + ".png");
  }
  // and that a tap lands where the eye aims, in the room views and close-ups
  void expectTapAreas(rt::DisplayObject& root, const std::string& where) {
    for (const auto& f : arttest::tapAreaFaults(stage(), root, arttest::hotspotTargets(root), where))
      if (!tappedThroughItsDrawing(f)) ADD_FAILURE() << f;
  }
  void expectViews(const std::string& state) {
    for (int n = 5; n <= 8; ++n)
      for (const auto& [id, vo] : g()->houseObj.at("house_" + std::to_string(n))->picObj) {
        goTo(n, id);
        h->tick(96);  // the room's name banner fades
        expectRules(*vo->pic, id + " (" + state + ")");
        expectTapAreas(*vo->pic, id + " (" + state + ")");
      }
    auto& r5 = dynamic_cast<House5Base&>(room(5));
    auto& r7 = dynamic_cast<House7Base&>(room(7));
    auto& r8 = dynamic_cast<House8Base&>(room(8));
    const std::map<std::string, std::shared_ptr<rt::DisplayObjectContainer>> closeUps = {
        {"house5_1_matong", r5.matong},
        {"house7_1_daqiang", r7.daqiang},
        {"house8_3_riji", r8.mamaDiary},
        {"house8_3_yeriji", r8.yeyeDiary}};
    for (const auto& [id, clip] : closeUps) {
      g()->blackLayer->setBody(clip);
      h->tick(2);
      expectRules(*g()->blackLayer, id + " (" + state + ")");
      expectTapAreas(*clip, id + " (" + state + ")");
      // the diaries' pages (page 8 of the grandfather's diary plays its talk when shown, so it is seen in play)
      if (clip == r8.mamaDiary || clip == r8.yeyeDiary) {
        auto pages = std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName("info_mc"));
        pages->visible = true;
        for (int page = 1; page <= pages->totalFrames(); ++page) {
          if (clip == r8.yeyeDiary && page == 8) continue;
          pages->gotoAndStop(page);
          h->tick(2);
          expectRules(*g()->blackLayer, id + " page " + std::to_string(page));
        }
        pages->gotoAndStop(1);
        pages->visible = false;
      }
      g()->blackLayer->visible = false;
    }
  }
};

TEST_F(ArtLate, ViewsAndCloseUpsFirstSeen) { expectViews("first seen"); }

TEST_F(ArtLate, ViewsAndCloseUpsWithTheRoomsDone) {
  for (const auto& [id, b] : g()->switchObj.entries())
    if (id[0] >= '5' && id[0] <= '8') set(id);
  h->tick(80);
  expectViews("done");
}

TEST_F(ArtLate, EveryItemsPicturesInTheInventory) {
  for (const auto& id : ItemLibrary::itemIds()) {
    g()->addItemById(id);
    d().chooseItem(id);
    h->tap("itemList_mc");
    h->tick(2);
    expectRules(*g()->itemsLayer, id);
    d().tapObject(*g()->itemsLayer->back_btn, "the inventory's back button");
    g()->deleteItem(id);
    h->tick(2);
  }
}

TEST_F(ArtLate, ThePuzzlePanels) {
  for (const char* id : {"guanzi", "mofazhen", "wawa", "qiu", "gangqin", "jiu", "huarong", "yaoshui", "deng"}) {
    g()->showMiniGame(std::string(id));
    h->tick(4);
    if (auto help = g()->helpLayer->body())
      for (int page = 1; page <= help->totalFrames(); ++page) {
        help->gotoAndStop(page);
        h->tick(2);
        expectRules(*g()->helpLayer, std::string("help of puzzle ") + id + " page " + std::to_string(page));
      }
    d().closeHelp();
    h->tick(4);
    expectRules(*g()->miniGameLayer, std::string("puzzle ") + id);
    g()->showMiniGame(std::nullopt);
    h->tick(2);
  }
}

}  // namespace
}  // namespace housetest
