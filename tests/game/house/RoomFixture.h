#pragma once
// A new game of the real document class on the headless platform with the real rooms 1 to 4,
// played through the driver (taps at the hotspots' screen positions, items chosen in the
// inventory, dialogues tapped to their end).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/library/Library.h"
#include "src/house/ClickArea.h"
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "src/house/House5Base.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "src/house/HouseRoom.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/minigame/MiniGame.h"
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"
#include "tests/support/game/GameHarness.h"

namespace housetest {

// Every hotspot placed below node, in display order.
inline void collectAreas(rt::DisplayObject& node, std::vector<ClickArea*>& out) {
  if (auto* area = dynamic_cast<ClickArea*>(&node)) out.push_back(area);
  if (auto* c = node.asContainer())
    for (int i = 0; i < c->numChildren(); ++i) collectAreas(*c->getChildAt(i), out);
}
inline std::vector<ClickArea*> areasOf(rt::DisplayObject& node) {
  std::vector<ClickArea*> out;
  collectAreas(node, out);
  return out;
}

// What a view draws, as rectangles in its own space: each piece of its own look but the bands
// that span the whole view (walls, floor, skirting), and each child that is not a hotspot.
inline std::vector<rt::Rect> drawnPiecesOf(rt::DisplayObjectContainer& view) {
  std::vector<rt::Rect> out;
  const double span = view.graphics().bounds().width * 0.9;
  for (const auto& p : view.graphics().items()) {
    rt::Rect r = p.box;
    if (!p.points.empty()) {
      double x0 = p.points[0].x, x1 = x0, y0 = p.points[0].y, y1 = y0;
      for (const auto& q : p.points) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      }
      r = {x0, y0, x1 - x0, y1 - y0};
    }
    if (r.width < span) out.push_back(r);
  }
  for (int i = 0; i < view.numChildren(); ++i) {
    auto child = view.getChildAt(i);
    if (!dynamic_cast<ClickArea*>(child.get())) out.push_back(child->getBounds(&view));
  }
  return out;
}
// The hotspots of a view whose middle lies over none of the pieces it draws.
inline std::vector<std::string> hotspotsOverNothing(rt::DisplayObjectContainer& view) {
  const auto pieces = drawnPiecesOf(view);
  std::vector<std::string> out;
  for (auto* a : areasOf(view)) {
    const auto b = a->getBounds(&view);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    const bool over = std::any_of(pieces.begin(), pieces.end(), [&](const rt::Rect& r) {
      return cx >= r.x && cx <= r.x + r.width && cy >= r.y && cy <= r.y + r.height;
    });
    if (!over) out.push_back(a->guId);
  }
  return out;
}

class RoomFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<gamesupport::GameHarness>();
    h->tick(24);
    h->tap("start_btn");
    h->tick(24);
    h->tap("skip_btn");
    h->tick(24);
    ASSERT_EQ(d().scene(), "play");
    d().finishDialogue();
  }
  void TearDown() override { h.reset(); }

  gamesupport::GameDriver& d() { return h->driver(); }
  std::shared_ptr<Game> g() { return d().play(); }
  HouseRoom& room(int n) { return dynamic_cast<HouseRoom&>(*g()->houseObj.at("house_" + std::to_string(n))); }
  template <class R>
  R& roomAs(int n) {
    return dynamic_cast<R&>(room(n));
  }
  void set(const std::string& id, bool b = true) { g()->upDateSwitch(id, b); }
  bool on(const std::string& id) { return g()->switchObj.get(id); }
  // Goes to a room's view at once (as a room change does).
  void goTo(int n, const std::string& view) {
    g()->setCurrHouse("house_" + std::to_string(n), view, true);
    h->tick(2);
  }
  // The dialogue record on show, if any.
  bool dialogueShows(const std::string& key) {
    const auto& v = stringTable::StringTable::getString(key);
    return v.isDialogue() && g()->talkLayer->currVO == v.dialogue() && g()->talkLayer->visible;
  }
  bool captionShows(const std::string& key) {
    const auto* t = stringTable::StringTable::getString(key).captionText();
    return t && d().caption() == *t;
  }
  // A caption clip that has started and not yet reached its last, empty frame.
  bool captionRunning() {
    const auto& clip = *g()->textLayer->text_mc;
    return clip.currentFrame() < clip.totalFrames();
  }
  bool dialogueOpen() { return g()->talkLayer->visible; }
  bool narrationOpen() { return g()->blackLayer->visible && g()->blackLayer->strArr && !g()->blackLayer->body; }
  bool narrationShows(const std::string& key) {
    const auto& v = stringTable::StringTable::getString(key);
    return v.isNarration() && narrationOpen() && g()->blackLayer->strArr == v.narration();
  }
  // The close-up on the narration panel, if one shows.
  std::shared_ptr<rt::DisplayObject> closeUpOnShow() {
    return g()->blackLayer->visible ? g()->blackLayer->body : nullptr;
  }
  // The rooms' close-up clips, by the symbol each is made of.
  std::shared_ptr<rt::DisplayObject> closeUpClip(const std::string& symbol) {
    const std::vector<std::pair<std::string, std::shared_ptr<rt::DisplayObjectContainer>>> clips = {
        {"house1_1_xiangzi", roomAs<House1Base>(1).xiangzi_b}, {"house3_1_M_lsj", roomAs<House3Base>(3).liushengji},
        {"house3_2_book", roomAs<House3Base>(3).book},         {"house4_3_M_pingzi", roomAs<House4Base>(4).pingzi},
        {"house5_1_matong", roomAs<House5Base>(5).matong},     {"house7_1_daqiang", roomAs<House7Base>(7).daqiang},
        {"house8_3_riji", roomAs<House8Base>(8).mamaDiary},    {"house8_3_yeriji", roomAs<House8Base>(8).yeyeDiary},
    };
    for (const auto& [name, clip] : clips)
      if (name == symbol) return clip;
    ADD_FAILURE() << "no close-up made of " << symbol;
    return nullptr;
  }
  std::shared_ptr<MiniGame> miniGameOnShow() { return g()->miniGameLayer->currGame(); }
  size_t soundMark() { return d().soundsPlayed().size(); }
  std::vector<std::string> soundsSince(size_t mark) {
    auto all = d().soundsPlayed();
    std::vector<std::string> out;
    for (auto it = all.begin() + static_cast<long>(std::min(mark, all.size())); it != all.end(); ++it)
      if (it->rfind("moti_", 0) != 0) out.push_back(*it);  // room music is the controller's, not the row's
    return out;
  }
  bool holds(const std::string& item) {
    auto items = d().items();
    return std::find(items.begin(), items.end(), item) != items.end();
  }

  std::unique_ptr<gamesupport::GameHarness> h;
};

}  // namespace housetest

namespace housetest {

// One row of a room table: the state before, the tap, and what must follow.
struct Case {
  std::string name;
  int room = 1;
  std::string view;
  std::vector<std::string> preset;  // switches on before the tap
  std::vector<std::string> held;    // items in the inventory before the tap
  std::string select;               // the item chosen before the tap ("" none)
  int player = 1;
  std::vector<std::string> tapsBefore;  // hotspots tapped first (to open a close-up)
  std::string hotspot;
  std::vector<std::string> turnsOn;
  std::vector<std::string> turnsOff;
  std::vector<std::string> gains;
  std::vector<std::string> loses;
  std::string text;                 // the caption, dialogue or narration key on show after the tap ("" none)
  std::string closeUp;              // the symbol of the close-up on show after the tap ("" none)
  std::string miniGame;             // the id of the puzzle on show after the tap ("" none)
  std::vector<std::string> sounds;  // the effects started by the tap, in order
  bool readDialogue = false;        // tap the dialogue to its end before checking the rest
  std::string room_after;           // the room current after the transition ("" unchanged)
  std::string view_after;           // the view current after the tap ("" unchanged)
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class RoomTable : public RoomFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void play(const Case& c);
  // The close-up and the puzzle on show before the tap.
  struct Shown {
    std::shared_ptr<rt::DisplayObject> closeUp;
    std::shared_ptr<MiniGame> miniGame;
  };
  // What the tap put on screen: exactly the row's text, close-up and puzzle, nothing else.
  void checkShown(const Case& c, const Shown& before);
  // The captions shown since the caption field was emptied before the tap: the row's, or a
  // pick-up's naming the item, or none.
  void checkCaption(const Case& c);
};

inline void RoomTable::checkShown(const Case& c, const Shown& before) {
  const stringTable::StringValue none;
  const auto& value = c.text.empty() ? none : stringTable::StringTable::getString(c.text);
  // A dialogue record with a default text shows as a caption.
  const bool caption = value.captionText() != nullptr;
  const bool dialogue = !caption && value.isDialogue(), narration = value.isNarration();
  if (!c.text.empty()) ASSERT_TRUE(caption || dialogue || narration) << c.name << ": " << c.text << " is no text";
  EXPECT_EQ(dialogueOpen(), dialogue) << c.name << ": a dialogue " << (dialogue ? "did not open" : "opened");
  if (dialogue) EXPECT_TRUE(dialogueShows(c.text)) << c.name << ": " << c.text << " is not the dialogue on show";
  EXPECT_EQ(narrationOpen(), narration) << c.name << ": a narration " << (narration ? "did not open" : "opened");
  if (narration) EXPECT_TRUE(narrationShows(c.text)) << c.name << ": " << c.text << " is not the narration on show";
  const auto closeUp = c.closeUp.empty() ? before.closeUp : closeUpClip(c.closeUp);
  EXPECT_EQ(closeUpOnShow().get(), closeUp.get())
      << c.name << ": " << (c.closeUp.empty() ? "the close-up changed" : c.closeUp + " is not on show");
  if (closeUp) EXPECT_TRUE(gamesupport::shown(*closeUp)) << c.name << ": the close-up is hidden";
  const auto mini = c.miniGame.empty() ? before.miniGame : g()->getMiniGame(c.miniGame);
  EXPECT_EQ(miniGameOnShow().get(), mini.get())
      << c.name << ": " << (c.miniGame.empty() ? "the puzzle on show changed" : c.miniGame + " is not on show");
  if (mini) EXPECT_TRUE(gamesupport::shown(*mini)) << c.name << ": the puzzle is hidden";
}

inline void RoomTable::checkCaption(const Case& c) {
  const auto* text = c.text.empty() ? nullptr : stringTable::StringTable::getString(c.text).captionText();
  if (c.gains.empty()) {
    if (text) EXPECT_TRUE(captionShows(c.text)) << c.name << ": " << c.text << " is not the caption shown";
    else EXPECT_EQ(d().caption(), "") << c.name << ": a caption showed";
    return;
  }
  const auto item = ItemLibrary::getItem(c.gains.back());
  ASSERT_TRUE(item) << c.gains.back();
  EXPECT_TRUE(d().caption().find(item->name) != std::string::npos || (text && captionShows(c.text)))
      << c.name << ": the caption " << d().caption() << " names no item";
}

inline void RoomTable::play(const Case& c) {
  for (const auto& item : c.held) g()->addItemById(item);
  for (const auto& id : c.preset) set(id);
  h->tick(80);  // pick-up captions and sounds of the set-up pass
  goTo(c.room, c.view);
  if (!c.select.empty()) d().chooseItem(c.select);
  for (const auto& t : c.tapsBefore) {
    d().tapHotspot(t);
    h->tick(12);
    if (g()->talkLayer->visible) d().finishDialogue();
  }
  if (c.player != 1) {
    if (std::find(g()->playerArray.begin(), g()->playerArray.end(), c.player) == g()->playerArray.end())
      g()->addPlayer(c.player);
    d().switchPlayer(c.player);
  }
  h->tick(70);
  std::vector<std::string> before;
  for (const auto& [id, b] : g()->switchObj.entries())
    if (b) before.push_back(id);
  const auto items = d().items();
  const std::string room = d().currentRoom();
  const std::string view = d().currentView();
  ASSERT_FALSE(captionRunning() || dialogueOpen() || narrationOpen()) << c.name << ": the set-up left a text on show";
  g()->textLayer->text_txt->setText("");  // the clip rests on its empty frame: nothing on screen changes
  const Shown shownBefore{closeUpOnShow(), miniGameOnShow()};
  const auto mark = soundMark();
  d().tapHotspot(c.hotspot);
  checkShown(c, shownBefore);
  if (c.readDialogue) {
    h->tick(12);  // the light effect takes no taps while it draws
    d().finishDialogue();
  }
  if (!c.room_after.empty()) h->tick(40);
  checkCaption(c);
  EXPECT_EQ(soundsSince(mark), c.sounds) << c.name;
  for (const auto& id : c.turnsOn) EXPECT_TRUE(on(id)) << c.name << ": " << id;
  for (const auto& id : c.turnsOff) EXPECT_FALSE(on(id)) << c.name << ": " << id;
  // nothing else changes
  for (const auto& [id, b] : g()->switchObj.entries()) {
    const bool was = std::find(before.begin(), before.end(), id) != before.end();
    const bool listed = std::find(c.turnsOn.begin(), c.turnsOn.end(), id) != c.turnsOn.end() ||
                        std::find(c.turnsOff.begin(), c.turnsOff.end(), id) != c.turnsOff.end();
    if (!listed) {
      EXPECT_EQ(b, was) << c.name << ": switch " << id << " changed";
    }
  }
  auto expected = items;
  for (const auto& i : c.gains) expected.push_back(i);
  for (const auto& i : c.loses) expected.erase(std::remove(expected.begin(), expected.end(), i), expected.end());
  auto now = d().items();
  std::sort(expected.begin(), expected.end());
  std::sort(now.begin(), now.end());
  EXPECT_EQ(now, expected) << c.name;
  EXPECT_EQ(d().currentRoom(), c.room_after.empty() ? room : c.room_after) << c.name;
  if (!c.view_after.empty() || c.room_after.empty())
    EXPECT_EQ(d().currentView(), c.view_after.empty() ? view : c.view_after) << c.name;
}

}  // namespace housetest
