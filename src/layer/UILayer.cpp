/*
 * Binds the named children of the HUD symbol once in construct, then switches their visibility,
 * text and frames on request. construct must run first, since the other methods use the bound
 * pointers directly. The tip, name and switch-player clips are started at frame 2 on each showing,
 * so a repeated call restarts the animation with the new content. One bitmap object serves the
 * current-item box throughout: its pixels are replaced, or the box is emptied around it.
 */
#include "src/layer/UILayer.h"

#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/layer/item/ItemBox.h"

const std::vector<std::string>& UILayer::requiredNames() {
  static const std::vector<std::string> names = {
      "right_btn", "left_btn",  "up_btn",         "down_btn",      "currItem_mc",     "itemList_mc",
      "amuletList_mc", "userAmulet_btn", "switchPlayer_btn", "mingzi_mc", "qiehuan_mc", "help_mc",
      "centerTips_mc", "huanrenguang_mc", "qiehuan_btn"};
  return names;
}

void UILayer::construct() {
  right_btn = childOf<rt::SimpleButton>(*this, "right_btn");
  left_btn = childOf<rt::SimpleButton>(*this, "left_btn");
  up_btn = childOf<rt::SimpleButton>(*this, "up_btn");
  down_btn = childOf<rt::SimpleButton>(*this, "down_btn");
  currItem_mc = childOf<ItemBox>(*this, "currItem_mc");
  itemList_mc = childOf<rt::DisplayObjectContainer>(*this, "itemList_mc");
  amuletList_mc = childOf<ItemBox>(*this, "amuletList_mc");
  userAmulet_btn = childOf<rt::SimpleButton>(*this, "userAmulet_btn");
  switchPlayer_btn = childOf<rt::MovieClip>(*this, "switchPlayer_btn");
  mingzi_mc = childOf<rt::MovieClip>(*this, "mingzi_mc");
  qiehuan_mc = childOf<rt::MovieClip>(*this, "qiehuan_mc");
  help_mc = childOf<rt::DisplayObjectContainer>(*this, "help_mc");
  centerTips_mc = childOf<rt::MovieClip>(*this, "centerTips_mc");
  huanrenguang_mc = childOf<rt::MovieClip>(*this, "huanrenguang_mc");
  qiehuan_btn = childOf<rt::SimpleButton>(*this, "qiehuan_btn");

  currItemBitmap = std::make_shared<rt::Bitmap>();
  currItem_mc->pic(currItemBitmap);
  disablePointer(*mingzi_mc);
  disablePointer(*centerTips_mc);
  disablePointer(*huanrenguang_mc);
  // The clip holds this script, so it captures a plain pointer; a shared one would make the clip
  // keep itself alive. Rewinding to frame 1 leaves it at rest for the next tip.
  centerTips_mc->addFrameScript(CENTER_TIPS_END_FRAME, [tips = centerTips_mc.get()] {
    tips->visible = false;
    tips->gotoAndStop(1);
  });
  showCenterTips(std::nullopt);
  setIsFaceLightShow(false);
  qiehuan_btn->visible = false;
}

void UILayer::setType(int num) {
  if (num < 1 || num > 3) return;
  // Both pairs are set on each accepted call, so no earlier state has to be undone. With 2, items
  // is false and amulets true; with 3 both are false and all four controls are hidden.
  const bool items = num == 1;
  const bool amulets = num == 2;
  itemList_mc->visible = items;
  currItem_mc->visible = items;
  amuletList_mc->visible = amulets;
  userAmulet_btn->visible = amulets;
}

void UILayer::showCenterTips(const std::optional<std::string>& str) {
  if (!str) {
    centerTips_mc->visible = false;
    centerTips_mc->gotoAndStop(1);
    return;
  }
  centerTips_mc->visible = true;
  auto mc = childOf<rt::DisplayObjectContainer>(*centerTips_mc, "mc_mc");
  childOf<rt::TextField>(*mc, "txt_txt")->setHtmlText(*str);
  centerTips_mc->gotoAndPlay(2);
}

void UILayer::showName(const std::string& txt) {
  auto mc = childOf<rt::DisplayObjectContainer>(*mingzi_mc, "mc_mc");
  childOf<rt::TextField>(*mc, "txt_txt")->setHtmlText(txt);
  mingzi_mc->gotoAndPlay(2);
}

void UILayer::switchPlayerView(int num) {
  qiehuan_mc->gotoAndPlay(2);
  auto mc = childOf<rt::DisplayObjectContainer>(*qiehuan_mc, "mc_mc");
  childOf<rt::MovieClip>(*mc, "touxiang_mc")->gotoAndStop(num);
}

// The bitmap is put back each time because clearCurrItem takes it out of the box; pic empties the
// holder first, so it is not added twice.
void UILayer::setCurrItemBmp(std::shared_ptr<rt::BitmapData> bmd) {
  currItemBitmap->bitmapData = std::move(bmd);
  currItem_mc->pic(currItemBitmap);
}

void UILayer::clearCurrItem() { currItem_mc->pic(nullptr); }

void UILayer::setLightLocation(int num) {
  if (num == 1) {
    huanrenguang_mc->x = 398;
    huanrenguang_mc->y = 24;
  } else if (num == 2) {
    huanrenguang_mc->x = 447;
    huanrenguang_mc->y = 34;
  }
}

void UILayer::setIsFaceLightShow(bool b) {
  huanrenguang_mc->visible = b;
  if (b) huanrenguang_mc->play();
  else huanrenguang_mc->stop();
}

// The clip's own visible flag is the state, so there is no second flag to keep in step.
bool UILayer::isFaceLightShow() const { return huanrenguang_mc->visible; }
