// The room seam: the first view, a view slid in through the transition clip, a quick change,
// and the HUD arrows that follow the view on screen.
#include "runtime/library/Library.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

// Puts a small room with two views in place of house_1 and follows its picture from clip to clip
// while views change. The set-up starts a new play, binds the room class, loads the symbols, and
// then creates the room and makes it the current one. A slide holds the incoming view in next_mc
// until the clip has run through, and then the view sits in curr_mc and next_mc is empty. The
// tests advance the slide with tick and read the room's state and the HUD arrows between steps.
class TwoViewRoom : public HouseBase {
 public:
  void init() override {
    for (const char* id : {"frame_v1", "frame_v2"}) {
      auto vo = std::make_shared<HousePicVO>();
      vo->id = id;
      vo->pic = rt::Library::instance().create<rt::DisplayObjectContainer>(id);
      // Each view has the other on its right and none on its left, so only the right arrow can
      // appear. The id is wrapped in a string because comparing two char pointers would compare
      // addresses.
      vo->rightId = std::string(id) == "frame_v1" ? "frame_v2" : "frame_v1";
      addPic(id, vo);
    }
    // Both views are added by now, so the first one can be found by its id.
    showPic("frame_v1");
  }
};

class RoomFrame : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    game = startPlay(true);
    auto& lib = rt::Library::instance();
    // The class is bound before the library is asked for frame_room, whose symbol names it.
    lib.registerClass<TwoViewRoom>("TwoViewRoom");
    lib.loadJson(R"({"symbols": {
      "frame_v1": {"kind": "sprite", "look": [{"rect": [0, 0, 480, 320], "fill": "#203040"}]},
      "frame_v2": {"kind": "sprite", "look": [{"rect": [0, 0, 480, 320], "fill": "#402030"}],
                   "children": [{"name": "mask_mc", "look": [{"rect": [0, 0, 50, 50], "fill": "#FFFFFF"}]}]},
      "frame_switch": {"frames": 8, "children": [{"name": "curr_mc", "symbol": "frame_holder"},
                                                  {"name": "next_mc", "symbol": "frame_holder"}]},
      "frame_holder": {"kind": "sprite"},
      "frame_room": {"kind": "sprite", "class": "TwoViewRoom", "children": [{"name": "switchS", "symbol": "frame_switch"}]}
    }})", "room frame test");
    room = lib.create<HouseBase>("frame_room");
    room->build(game);
    // The room takes the place of the play's own house_1 before setCurrHouse looks that id up. The
    // HUD arrows follow the current room, so without this step they would show another room's
    // views.
    game->houseObj["house_1"] = room;
    game->setCurrHouse("house_1");
    curr = room->switchS->getChild<rt::DisplayObjectContainer>("curr_mc");
    next = room->switchS->getChild<rt::DisplayObjectContainer>("next_mc");
  }
  bool holds(const rt::DisplayObjectContainer& c, const char* view) const {
    // Exactly one child is allowed and it must be the same object, so a picture left over from an
    // earlier slide makes this false.
    return c.numChildren() == 1 && c.getChildAt(0) == room->picObj.at(view)->pic;
  }
  std::shared_ptr<Game> game;
  std::shared_ptr<HouseBase> room;
  std::shared_ptr<rt::DisplayObjectContainer> curr, next;
};

TEST_F(RoomFrame, AViewSlidesInAndTheArrowsComeBackAtTheEnd) {
  EXPECT_EQ(room->currPic->id, "frame_v1");
  EXPECT_TRUE(holds(*curr, "frame_v1"));
  EXPECT_EQ(room->switchS->currentFrame(), 1);
  EXPECT_FALSE(room->switchS->isPlaying());

  room->showPic("frame_v2");
  EXPECT_TRUE(room->isSwitching);
  EXPECT_TRUE(holds(*next, "frame_v2"));
  EXPECT_FALSE(game->uiLayer->right_btn->visible);
  EXPECT_FALSE(room->picObj.at("frame_v2")->pic->getChildByName("mask_mc")->visible);  // the father plays
  tick(6);  // frames 3 ... 8
  EXPECT_FALSE(room->isSwitching);
  // At the end the picture has moved from next_mc to curr_mc and the clip is back on frame 1,
  // ready for the next slide.
  EXPECT_TRUE(holds(*curr, "frame_v2"));
  EXPECT_EQ(next->numChildren(), 0);
  EXPECT_EQ(room->switchS->currentFrame(), 1);
  EXPECT_TRUE(game->uiLayer->right_btn->visible);
  EXPECT_FALSE(game->uiLayer->left_btn->visible);

  // A slide asked for during a slide is ignored.
  room->showPic("frame_v1");
  EXPECT_TRUE(room->isSwitching);
  tick(6);
  EXPECT_TRUE(holds(*curr, "frame_v1"));
  room->showPic("frame_v2");
  EXPECT_TRUE(room->isSwitching);
  // The second request comes while frame_v2 is sliding in. It is neither queued nor able to
  // restart the clip, so six ticks later frame_v2 is on screen.
  room->showPic("frame_v1");
  tick(6);
  EXPECT_EQ(room->currPic->id, "frame_v2");
  EXPECT_TRUE(holds(*curr, "frame_v2"));

  room->showPic("frame_v2");  // the view on screen: nothing happens
  EXPECT_FALSE(room->isSwitching);
  // With true as second argument the view changes at once: no tick is needed and next_mc stays
  // empty.
  room->showPic("frame_v1", true);
  EXPECT_FALSE(room->isSwitching);
  EXPECT_TRUE(holds(*curr, "frame_v1"));
  EXPECT_EQ(next->numChildren(), 0);
}

}  // namespace
}  // namespace controllertest
