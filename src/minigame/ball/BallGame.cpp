/*
 * Runs the ball puzzle on three flags: isStart lets frames through, isDown ties the ball to the
 * pointer and isOver stops the frame work after a win. Each frame moves the strip, then the ball,
 * then tests the obstacles and last the goal. A touched obstacle leads to gameOver(), which
 * restores the start state.
 */
#include "src/minigame/ball/BallGame.h"

#include <array>

#include "runtime/display/Stage.h"
#include "src/minigame/ball/BallHitBoxBase.h"

namespace {
struct Offset {
  double dx, dy;
};
// Eight points around the ball's centre at nearly equal distance: 17 on both axes gives a diagonal
// of about 24.04, against 24 straight.
constexpr std::array<Offset, 8> probes{{{BallGame::PROBE, 0},
                                        {-BallGame::PROBE, 0},
                                        {0, BallGame::PROBE},
                                        {0, -BallGame::PROBE},
                                        {BallGame::PROBE_DIAGONAL, BallGame::PROBE_DIAGONAL},
                                        {BallGame::PROBE_DIAGONAL, -BallGame::PROBE_DIAGONAL},
                                        {-BallGame::PROBE_DIAGONAL, BallGame::PROBE_DIAGONAL},
                                        {-BallGame::PROBE_DIAGONAL, -BallGame::PROBE_DIAGONAL}}};
}  // namespace

const std::vector<std::string>& BallGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (const char* s : {"ball_mc", "hit_mc", "cancel_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void BallGame::construct() {
  MiniGame::construct();
  ball_mc = need<rt::DisplayObject>("ball_mc");
  hit_mc = need<rt::MovieClip>("hit_mc");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  if (!hit_mc->getChildByName("over_mc"))
    throw rt::LibraryError("panel " + name + ": child hit_mc lacks over_mc");
  createHelp("help_mini_4");
  // After gameOver() has cleared isStart, pressing the ball is what lets enterFrame() run the
  // puzzle again.
  subs_ += ball_mc->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    isStart = true;
    isDown = true;
  });
  subs_ += addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { isDown = false; });
  wireCancel();
}

void BallGame::gameOver() {
  hit_mc->x = 0;
  hit_mc->y = 0;
  ball_mc->x = BALL_X;
  ball_mc->y = BALL_Y;
  isStart = false;
  ball_mc->visible = true;
  isOver = false;
}

void BallGame::reset() { gameOver(); }

// The start state is restored before the close is asked for, so the next opening finds ball and
// strip in place.
void BallGame::onGameClose(rt::Event& e) {
  gameOver();
  MiniGame::onGameClose(e);
}

void BallGame::run() {
  if (isOver) return;
  // From 0 the strip needs 966 frames to reach its end and then stays there.
  if (hit_mc->x < STRIP_END_X) hit_mc->x += 1;
  if (isDown && stage()) {
    rt::Point local = globalToLocal({stage()->mouseX, stage()->mouseY});
    ball_mc->x = local.x;
    ball_mc->y = local.y;
  }
  for (const auto& child : hit_mc->children()) {
    auto* box = dynamic_cast<BallHitBoxBase*>(child.get());
    if (!box) continue;
    auto shape = box->getChildByName("hit_mc");
    if (!shape) continue;
    // Taken again for each obstacle, because a hit earlier in this loop has already put the ball
    // back at its start.
    rt::Point centre = localToGlobal({ball_mc->x, ball_mc->y});
    bool hit = false;
    for (const auto& p : probes) hit = hit || shape->hitTestPoint(centre.x + p.dx, centre.y + p.dy, true);
    if (hit) {
      playSound("qiedangao");
      gameOver();
    }
  }
  auto goal = hit_mc->getChildByName("over_mc");
  rt::Point centre = localToGlobal({ball_mc->x, ball_mc->y});
  if (goal && goal->getBounds(nullptr).contains(centre.x, centre.y)) {
    ball_mc->visible = false;
    playSound("diaoluo");
    if (cb_complete) {
      // Set before the callback is called, so later frames return at the top of run() until
      // gameOver() clears it.
      isOver = true;
      reportCompletion(cb_complete);
    }
  }
}

