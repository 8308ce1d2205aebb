/*
 * Follows one held stroke across the nine points and compares the order of points with rightArray.
 * A press opens a line segment, each new point entered fixes it and opens the next, and run() aims
 * the open one at the pointer. Releasing wipes the stroke. A match starts donghua_mc, whose end
 * frame calls donghuaOver() to report the completion.
 */
#include "src/minigame/connection/ConnectionGame.h"

#include <algorithm>

#include "src/minigame/MiniGameHost.h"
#include "src/tools/utils/ExtMath.h"

namespace {
std::string numbered(const char* prefix, int n, const char* suffix) {
  return prefix + std::to_string(n) + suffix;
}
}  // namespace

const std::vector<std::string>& ConnectionGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= POINTS; ++i) {
      n.push_back(numbered("handArea_", i, "_mc"));
      n.push_back(numbered("f_", i, "_mc"));
    }
    for (const char* s : {"donghua_mc", "lineBox_mc", "cancel_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void ConnectionGame::initGame(rt::Stage&) {
  for (int i = 1; i <= POINTS; ++i) {
    handArea[i - 1] = need<rt::MovieClip>(numbered("handArea_", i, "_mc"));
    f[i - 1] = need<rt::DisplayObject>(numbered("f_", i, "_mc"));
  }
  donghua_mc = need<rt::MovieClip>("donghua_mc");
  lineBox_mc = need<rt::DisplayObjectContainer>("lineBox_mc");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  clearStroke();
  for (int i = 1; i <= POINTS; ++i) {
    subs_ += handArea[i - 1]->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, i](rt::Event&) { onPointDown(i); });
    subs_ += handArea[i - 1]->addEventListener(rt::MouseEvent::MOUSE_OVER, [this, i](rt::Event&) { onPointOver(i); });
  }
  subs_ += addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { onRelease(); });
  // The marks and the animation must not take the pointer events meant for the handArea clips.
  for (auto& h : f) takeNoInput(*h);
  takeNoInput(*donghua_mc);
  donghua_mc->stop();
  donghua_mc->addFrameScript(DONGHUA_END_FRAME, [this] { donghuaOver(); });
  createHelp("help_mini_2");
  wireCancel();
}

// Drops the callback and the sequence too, so both must be set after a reset; until then no stroke
// can complete.
void ConnectionGame::reset() {
  isDown = false;
  clearStroke();
  cb_complete = nullptr;
  rightArray.reset();
  if (donghua_mc) donghua_mc->gotoAndStop(1);
}

void ConnectionGame::onPointDown(int index) {
  isDown = true;
  newLine(*handArea[index - 1]);
  select(index);
  lineBox_mc->addChild(currLine);
}

// Points already in the stroke are ignored, so none is entered twice. With a rightArray of 1, 5,
// 9, pressing 1 and passing 5 and 9 matches; passing 2 on the way gives 1, 2, 5, 9, which cannot
// match until a release clears it.
void ConnectionGame::onPointOver(int index) {
  if (!isDown || selected_[index - 1]) return;
  select(index);
  const auto& point = *handArea[index - 1];
  // Ends the segment on the point's own position, not where the pointer happened to enter.
  aimLine(point.x, point.y);
  playSound("lianxian");
  if (strokeMatches() && cb_complete) {
    donghua_mc->gotoAndPlay(2);
    isComp = true;
    playSound("jian");
    return;
  }
  newLine(point);
  lineBox_mc->addChild(currLine);
}

void ConnectionGame::onRelease() {
  isDown = false;
  clearStroke();
}

void ConnectionGame::run() {
  if (isComp || !isDown || !currLine || !stage()) return;
  aimLine(stage()->mouseX, stage()->mouseY);
}

void ConnectionGame::donghuaOver() {
  if (cb_complete) {
    // A copy is called because a callback that leads to reset() would otherwise destroy the
    // function while it is still running.
    auto callback = cb_complete;
    reportCompletion(callback);
    cb_complete = nullptr;
    rightArray.reset();
    clearStroke();
  }
  donghua_mc->gotoAndStop(1);
}

void ConnectionGame::select(int index) {
  selected_[index - 1] = true;
  lightArray.push_back(index);
  f[index - 1]->visible = true;
}

// The null checks let reset() work before initGame() has found the children.
void ConnectionGame::clearStroke() {
  lightArray.clear();
  if (lineBox_mc) lineBox_mc->removeChildren();
  currLine.reset();
  selected_.fill(false);
  for (auto& h : f)
    if (h) h->visible = false;
}

bool ConnectionGame::strokeMatches() const { return rightArray && *rightArray == lightArray; }

void ConnectionGame::newLine(const rt::DisplayObject& from) {
  currLine = rt::Library::instance().create("miniGame_1_line");
  currLine->x = from.x;
  currLine->y = from.y;
  currLine->scaleX = 0;
}

void ConnectionGame::aimLine(double x, double y) {
  if (!currLine) return;
  currLine->rotation = tools::ExtMath::angleOfLine(currLine->x, currLine->y, x, y);
  // The scale is distance over the line's unscaled length: a distance of 150 gives 1.5.
  currLine->scaleX = tools::ExtMath::countDistance(currLine->x, currLine->y, x, y) / LINE_LENGTH;
}

