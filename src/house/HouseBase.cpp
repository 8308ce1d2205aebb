/*
 * Keeps a room's views and changes between them, at once or by a slide in the transition clip.
 * showPic makes the target current before anything moves. A slide then ends in onSlideEnd, reached
 * from the clip's last frame or early through finishSlide, and both kinds of change finish in
 * onSwitchOver, which lowers isSwitching and sets the arrows. The play is held weakly, so whatever
 * needs it is skipped once it is gone.
 */
#include "src/house/HouseBase.h"

#include <algorithm>

#include "src/house/ClickArea.h"
#include "src/layer/MainLayer.h"
#include "src/layer/UILayer.h"
#include "src/play/Play.h"
#include "src/play/SwitchTable.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

namespace {
constexpr int SWITCH_REST_FRAME = 1;
constexpr int SWITCH_SLIDE_FRAME = 2;
constexpr int SWITCH_END_FRAME = 8;

void emptyContainer(const std::shared_ptr<rt::DisplayObjectContainer>& c) {
  if (c) c->removeChildren();
}
}  // namespace

void HouseBase::construct() {
  switchS = getChild<rt::MovieClip>("switchS");
  if (switchS) {
    switchS->addFrameScript(SWITCH_REST_FRAME, [this] { switchS->stop(); });
    switchS->addFrameScript(SWITCH_END_FRAME, [this] { onSlideEnd(); });
  }
}

// The play must be stored before init runs, because the clips a room builds there pass it on to
// their hotspots.
void HouseBase::build(std::weak_ptr<Play> play) {
  play_ = std::move(play);
  init();
}

// The table is written first, since the redraw reads switches back through on() and would
// otherwise draw the old state.
void HouseBase::upDateSwitch(const std::string& id, bool b) {
  if (auto g = play()) g->switchTable().set(id, b);
  redraw(id);
}

void HouseBase::addPic(const std::string& id, std::shared_ptr<HousePicVO> vo) { picObj[id] = std::move(vo); }

namespace {
std::shared_ptr<rt::DisplayObjectContainer> holder(const std::shared_ptr<rt::MovieClip>& switchS,
                                                   const char* name) {
  return switchS ? switchS->getChild<rt::DisplayObjectContainer>(name) : nullptr;
}
}  // namespace

void HouseBase::showPic(const std::string& id, bool isQuick) {
  auto it = picObj.find(id);
  if (it == picObj.end()) {
    tools::myTrace("showPic: 没有这个画面 id = " + id, tools::MyTraceLevel::LEVEL_SYSTEM);
    return;
  }
  const auto& vo = it->second;
  // During a slide the incoming view already counts as current, so asking for it again ends here
  // without a log line.
  if (vo == currPic) return;
  auto curr = holder(switchS, "curr_mc");
  auto next = holder(switchS, "next_mc");
  // Without a transition clip the room itself holds the view.
  rt::DisplayObjectContainer& place = curr ? static_cast<rt::DisplayObjectContainer&>(*curr) : *this;
  const bool first = !currPic;
  // A change is immediate for the first view, on request, or when there is no next_mc to slide in.
  // This branch also works in the middle of a slide: the half-shown view is dropped from next_mc,
  // the clip returns to rest, and onSwitchOver lowers isSwitching.
  if (first || isQuick || !next) {
    if (curr)
      emptyContainer(curr);
    else if (currPic && currPic->pic && currPic->pic->parent() == this)
      removeChild(currPic->pic.get());
    emptyContainer(next);
    currPic = vo;
    if (switchS) switchS->gotoAndStop(SWITCH_REST_FRAME);
    place.addChild(vo->pic);
    if (first || !isQuick) placeDaughterLayer(*vo);
    onSwitchOver();
    return;
  }
  if (isSwitching) {
    // The transition clip holds one incoming view at a time.
    tools::myTrace("showPic: 正在切换画面, 忽略 id = " + id, tools::MyTraceLevel::LEVEL_DEBUG);
    return;
  }
  // Set before the slide starts, because onSlideEnd takes the view it puts into curr_mc from
  // currPic.
  currPic = vo;
  next->addChild(vo->pic);
  placeDaughterLayer(*vo);
  hideArrows();
  isSwitching = true;
  switchS->gotoAndPlay(SWITCH_SLIDE_FRAME);
}

void HouseBase::onSlideEnd() {
  switchS->stop();
  auto curr = holder(switchS, "curr_mc");
  auto next = holder(switchS, "next_mc");
  // curr_mc ends holding exactly the view on screen, next_mc nothing.
  if (curr && next && currPic) {
    curr->removeChildren();
    next->removeChildren();
    curr->addChild(currPic->pic);
  }
  switchS->gotoAndStop(SWITCH_REST_FRAME);
  // isSwitching is still true while this event goes out; it falls only in onSwitchOver below.
  rt::Event over("switchOver");
  switchS->dispatchEvent(over);
  onSwitchOver();
}

// Without a running slide this does nothing, so it can be called at any time.
void HouseBase::finishSlide() {
  if (isSwitching && switchS) onSlideEnd();
}

void HouseBase::onSwitchOver() {
  isSwitching = false;
  // The HUD arrows belong to the room on screen; while the play builds its rooms none is
  // current yet and each first view sets them.
  auto g = play();
  if (g && g->currentRoom() && g->currentRoom() != this) return;
  refreshUIBtnView();
}

// A view takes part in the masking only if it has a child mask_mc; for other views the play's mask
// is left as it was.
void HouseBase::placeDaughterLayer(const HousePicVO& vo) const {
  if (!vo.pic) return;
  auto mask = vo.pic->getChildByName("mask_mc");
  auto g = play();
  if (!mask || !g) return;
  g->refreshMask(*mask);
  if (auto main = g->mainView(); main && main->mask_c_mc) mask->setMask(main->mask_c_mc);
}

void HouseBase::refreshUIBtnView() {
  auto g = play();
  auto layer = g ? g->ui() : nullptr;
  if (!currPic || !layer) return;
  auto& ui = *layer;
  if (ui.right_btn) ui.right_btn->visible = currPic->rightId.has_value();
  if (ui.left_btn) ui.left_btn->visible = currPic->leftId.has_value();
  if (ui.up_btn) ui.up_btn->visible = currPic->upId.has_value();
  if (ui.down_btn) ui.down_btn->visible = currPic->downId.has_value();
}

void HouseBase::hideArrows() const {
  auto g = play();
  auto ui = g ? g->ui() : nullptr;
  if (!ui) return;
  for (const auto& b : {ui->right_btn, ui->left_btn, ui->up_btn, ui->down_btn})
    if (b) b->visible = false;
}

// Duplicates go one at a time and the order of the rest is kept: with 3, 5, 3 in the box,
// delWind(3) leaves 5, 3.
void HouseBase::delWind(int num) {
  auto it = std::find(windBox.begin(), windBox.end(), num);
  if (it == windBox.end()) {
    tools::myTrace("delWind: 没有这个酒瓶 num = " + std::to_string(num), tools::MyTraceLevel::LEVEL_DEBUG);
    return;
  }
  windBox.erase(it);
}

// Reads false when the play is gone, so a condition written with off() then holds.
bool HouseBase::on(const std::string& id) const {
  auto g = play();
  return g && g->switchTable().get(id);
}

void HouseBase::set(const std::string& id, bool b) const {
  if (auto g = play()) g->upDateSwitch(id, b);
}

void HouseBase::caption(const std::string& key) const {
  if (auto g = play()) g->showText(stringTable::StringTable::getString(key));
}

void HouseBase::addItem(const std::string& itemId) const {
  if (auto g = play()) g->addItemById(itemId);
}

bool HouseBase::selected(const std::string& itemId) const {
  auto g = play();
  return g && g->getCurrItemID() == itemId;
}

// Walks the whole tree below clip, including children nested inside a hotspot. Children attached
// after this call are not reached.
void HouseBase::handHotspots(rt::DisplayObject& clip) const {
  if (auto* area = dynamic_cast<ClickArea*>(&clip)) area->setPlay(play_);
  if (auto* c = clip.asContainer())
    for (int i = 0; i < c->numChildren(); ++i) handHotspots(*c->getChildAt(i));
}
