/*
 * Turns pipe pieces by taps and starts the ball once the tested ones are in state 0. A tap calls
 * nextState on the piece, which sends CHECK_RIGHT when its turn ends, and checkRight then reads
 * the states. On success gaizi_mc appears and ball_mc plays until the script on BALL_END_FRAME
 * calls ballOver, which reports completion.
 */
#include "src/minigame/tube/TubeGame.h"

#include <cstdio>

#include "src/tools/utils/ExtMath.h"

namespace {
std::string twoDigits(const char* prefix, int n) {
  char buf[32];
  // Pads with a zero, so mc_1_ with 3 gives mc_1_03; snprintf cuts anything longer than the
  // buffer.
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}
// Pieces 9 and 10 are not tested.
bool tested(int piece) { return piece != 9 && piece != 10; }
}  // namespace

const std::vector<std::string>& TubeGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= PIECES; ++i) n.push_back(twoDigits("mc_1_", i));
    for (const char* s : {"ball_mc", "gaizi_mc", "cancel_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void TubeGame::construct() {
  MiniGame::construct();
  ball_mc = need<rt::MovieClip>("ball_mc");
  gaizi_mc = need<rt::DisplayObject>("gaizi_mc");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  for (int i = 1; i <= PIECES; ++i) {
    auto item = need<TubeItem>(twoDigits("mc_1_", i));
    itemArray[i - 1] = item;
    item->setPic(rt::Library::instance().create(twoDigits("miniGame_1_", i)));
    TubeItem* raw = item.get();
    subs_ += item->addEventListener(rt::MouseEvent::CLICK, [this, raw](rt::Event&) { onItemClick(*raw); });
    subs_ += item->addEventListener(TubeItem::CHECK_RIGHT, [this](rt::Event&) { checkRight(); });
  }
  gaizi_mc->visible = false;
  ball_mc->stop();
  ball_mc->addFrameScript(BALL_END_FRAME, [this] {
    ball_mc->stop();
    ballOver();
  });
  createHelp("help_mini_1");
  wireCancel();
}

void TubeGame::randomItem(rt::Stage& stage) {
  // On the stage for the call, then off it again.
  auto self = shared_from_this();
  // The local shared pointer holds the panel for the whole call, even after removeChild.
  stage.addChild(self);
  for (auto& item : itemArray) item->setStateNoPlay(tools::ExtMath::getRandom(0, 3));
  stage.removeChild(self);
}

// Puts back just the ball and gaizi_mc; the pieces keep their orientation, which randomItem sets.
void TubeGame::reset() {
  gaizi_mc->visible = false;
  ball_mc->gotoAndStop(1);
}

void TubeGame::onItemClick(TubeItem& item) {
  playSound("shitou");
  item.nextState();
}

void TubeGame::checkRight() {
  // States are tested from piece 1 on, and the first wrong one ends the test until the next turn
  // finishes.
  for (int i = 1; i <= PIECES; ++i)
    if (tested(i) && itemArray[i - 1]->state() != 0) return;
  gaizi_mc->visible = true;
  ball_mc->gotoAndPlay(2);
}

void TubeGame::ballOver() {
  gaizi_mc->visible = false;
  reportCompletion(cb_complete);
}

