/*
 * Runs a dragging puzzle in which the obstacle strip and the ball move in the same frame step.
 * Pressing the ball sets isStart, which lets the base class call run each frame; run moves the
 * strip, then the ball, then tests the goal. A hit goes through gameOver, which puts strip and
 * ball back and clears isStart, so nothing moves until the ball is pressed again. Collision and
 * goal tests use global coordinates, while positions are kept in the panel's space.
 */
#include "src/minigame/ball/BallGame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/display/Stage.h"
#include "src/minigame/ball/BallHitBoxBase.h"

namespace {
struct Offset {
  double dx, dy;
};
// Eight points on a ring around the ball's centre. The diagonal ones lie at about 24.04 (17 on
// both axes), close to the 24 of the straight ones.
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
  // The required names cover only the panel's own children, so the goal inside the strip is
  // checked here.
  if (!hit_mc->getChildByName("over_mc"))
    throw rt::LibraryError("panel " + name + ": child hit_mc lacks over_mc");
  createHelp("help_mini_4");
  subs_ += ball_mc->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    isStart = true;
    isDown = true;
  });
  // The listener is on the whole panel, so the drag also ends when the button is released off the
  // ball.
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

// Restores the start state before asking for the close, so the panel is ready to be shown again.
void BallGame::onGameClose(rt::Event& e) {
  gameOver();
  MiniGame::onGameClose(e);
}

void BallGame::run() {
  if (isOver) return;
  if (hit_mc->x < STRIP_END_X) hit_mc->x += 1;
  if (isDown && stage()) {
    sweepTo(inField({stage()->mouseX, stage()->mouseY}));
  } else {
    collide();  // the ball at rest: an obstacle may slide into it
  }
  auto goal = hit_mc->getChildByName("over_mc");
  // Taken after the move, so a ball just sent back by a hit is tested at its start position.
  rt::Point centre = localToGlobal({ball_mc->x, ball_mc->y});
  if (goal && goal->getBounds(nullptr).contains(centre.x, centre.y)) {
    ball_mc->visible = false;
    playSound("diaoluo");
    if (cb_complete) {
      // Blocks run until gameOver clears it, so one arrival is reported once.
      isOver = true;
      reportCompletion(cb_complete);
    }
  }
}

rt::Point BallGame::inField(rt::Point stagePoint) const {
  rt::Point p = globalToLocal(stagePoint);
  const double width = stage()->stageWidth, height = stage()->stageHeight;
  // Keeps the centre 24 from the edges: an x of 5 becomes 24. std::clamp needs its lower bound not
  // above the upper, so the stage must measure at least 48 each way.
  return {std::clamp(p.x, PROBE, width - PROBE), std::clamp(p.y, PROBE, height - PROBE)};
}

void BallGame::sweepTo(rt::Point to) {
  const rt::Point from{ball_mc->x, ball_mc->y};
  // A move of 30 gives ceil(30 / 12) = 3 steps of 10. A move of zero still gives one step, so a
  // resting ball is tested against the moving strip.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / SWEEP_STEP)));
  for (int i = 1; i <= steps; ++i) {
    ball_mc->x = from.x + (to.x - from.x) * i / steps;
    ball_mc->y = from.y + (to.y - from.y) * i / steps;
    // gameOver has already put the ball at its start; another step would pull it back onto the
    // path.
    if (collide()) return;
  }
}

bool BallGame::collide() {
  bool restarted = false;
  for (const auto& child : hit_mc->children()) {
    auto* box = dynamic_cast<BallHitBoxBase*>(child.get());
    if (!box) continue;
    auto shape = box->getChildByName("hit_mc");
    if (!shape) continue;
    // Worked out again for each obstacle, because a hit on an earlier one has moved the ball.
    rt::Point centre = localToGlobal({ball_mc->x, ball_mc->y});
    bool hit = false;
    for (const auto& p : probes) hit = hit || shape->hitTestPoint(centre.x + p.dx, centre.y + p.dy, true);
    if (hit) {
      playSound("qiedangao");
      gameOver();
      restarted = true;
    }
  }
  return restarted;
}
