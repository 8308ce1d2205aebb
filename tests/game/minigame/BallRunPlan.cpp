#include "tests/game/minigame/BallRunPlan.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <stdexcept>

#include "runtime/events/Event.h"
#include "src/minigame/ball/BallHitBoxBase.h"

namespace minigametest {
namespace {

constexpr std::array<std::array<int, 2>, 8> kProbes{
    {{24, 0}, {-24, 0}, {0, 24}, {0, -24}, {17, 17}, {17, -17}, {-17, 17}, {-17, -17}}};

std::vector<const rt::DisplayObject*> wallsOf(const BallGame& game) {
  std::vector<const rt::DisplayObject*> walls;
  for (const auto& c : game.hit_mc->children())
    if (auto* box = dynamic_cast<BallHitBoxBase*>(c.get())) walls.push_back(box->getChildByName("hit_mc").get());
  return walls;
}

bool probesHit(const std::vector<const rt::DisplayObject*>& walls, double x, double y) {
  for (const auto* w : walls)
    for (const auto& p : kProbes)
      if (w->hitTestPoint(x + p[0], y + p[1], true)) return true;
  return false;
}

// One byte a pixel over a window of the strip's own space (the stage's space while the strip
// stands at 0); outside the window nothing is set.
struct Bitmap {
  int u0, y0, width, height;
  std::vector<unsigned char> bits = std::vector<unsigned char>(std::size_t(width) * height);
  bool at(int u, int y) const {
    u -= u0, y -= y0;
    return u >= 0 && y >= 0 && u < width && y < height && bits[std::size_t(y) * width + u];
  }
  void set(int u, int y) { bits[std::size_t(y - y0) * width + (u - u0)] = 1; }
};

// The planner moves the ball's centre over a grid of kCell pixels inside the field, one grid step
// no longer than MAX_MOVE a frame. A step of length L may start only where no place a probe meets
// a wall lies within L + 1 of the start (the pixel more covers the places between pixels), so
// every point of the way is clear of the walls as they stand during that frame.
constexpr int kCell = 4;
constexpr int kColumns = (480 - 2 * 24) / kCell + 1, kRows = (320 - 2 * 24) / kCell + 1;
constexpr int kReach = static_cast<int>(BallRunPlan::MAX_MOVE) + 1;
constexpr int kFrameLimit = 2000;
constexpr int kU0 = -1000, kWidth = 1500;  // the strip's places a centre on the stage can have
using Row = std::bitset<kColumns>;
using Reach = std::array<Row, kRows>;

double cellX(int i) { return BallGame::PROBE + i * kCell; }
double cellY(int j) { return BallGame::PROBE + j * kCell; }

struct Step {
  int dx, dy;
  double length;
  std::size_t lengthClass = 0;  // its place in the sorted lengths
};

struct Planner {
  explicit Planner(const BallGame& game) : walls(wallsOf(game)) {
    if (game.hit_mc->x != 0) throw std::logic_error("plan the ball run before the strip moves");
    auto goal = game.hit_mc->getChildByName("over_mc")->getBounds(nullptr);
    goalBox = {goal.x + 2, goal.y + 2, goal.width - 4, goal.height - 4};
    measureClearance();
    for (int dx = -3; dx <= 3; ++dx)
      for (int dy = -3; dy <= 3; ++dy)
        if (double length = kCell * std::hypot(dx, dy); length <= BallRunPlan::MAX_MOVE) {
          if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) lengths.push_back(length);
          steps.push_back({dx, dy, length, 0});
        }
    std::sort(lengths.begin(), lengths.end());
    for (auto& step : steps)
      step.lengthClass = std::size_t(std::find(lengths.begin(), lengths.end(), step.length) - lengths.begin());
  }

  // For each place of the ball's centre on the grid's rows: how far the nearest place is where a
  // probe meets a wall, up to kReach + 1.
  void measureClearance() {
    Bitmap wall{kU0 - 100, -60, kWidth + 200, 440};
    for (const auto* w : walls) {
      auto b = w->getBounds(nullptr);
      for (int y = int(std::floor(b.y)) - 1; y <= int(std::ceil(b.y + b.height)) + 1; ++y)
        for (int u = int(std::floor(b.x)) - 1; u <= int(std::ceil(b.x + b.width)) + 1; ++u)
          if (w->hitTestPoint(u, y, true)) wall.set(u, y);
    }
    Bitmap blocked{kU0 - 50, -20, kWidth + 100, 360};
    for (int y = blocked.y0; y < blocked.y0 + blocked.height; ++y)
      for (int u = blocked.u0; u < blocked.u0 + blocked.width; ++u)
        for (const auto& p : kProbes)
          if (wall.at(u + p[0], y + p[1])) {
            blocked.set(u, y);
            break;
          }
    clearance.assign(std::size_t(kRows) * kWidth, kReach + 1);
    for (int j = 0; j < kRows; ++j)
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const int y = int(cellY(j)) + dy;
        for (int u = kU0 - kReach; u < kU0 + kWidth + kReach; ++u) {
          if (!blocked.at(u, y)) continue;
          for (int v = std::max(kU0, u - kReach); v <= std::min(kU0 + kWidth - 1, u + kReach); ++v) {
            float& c = clearance[std::size_t(j) * kWidth + (v - kU0)];
            c = std::min(c, float(std::hypot(v - u, dy)));
          }
        }
      }
  }

  int strip(int frame) const { return std::min(int(BallGame::STRIP_END_X), frame + 1); }
  // How far cell (i, j) is from the nearest blocked place in the frame.
  float clearanceAt(int i, int j, int frame) const {
    const int u = int(cellX(i)) - strip(frame);
    if (u < kU0 || u >= kU0 + kWidth) return kReach + 1;
    return clearance[std::size_t(j) * kWidth + (u - kU0)];
  }
  // Whether the step may start at cell (i, j) in the frame.
  bool mayStep(int i, int j, int frame, const Step& step) const { return clearanceAt(i, j, frame) > step.length + 1; }
  bool inGoal(int i, int j, int frame) const { return goalBox.contains(cellX(i) - strip(frame), cellY(j)); }

  BallRunPlan plan() {
    const int i0 = int((BallGame::BALL_X - BallGame::PROBE) / kCell);
    const int j0 = int((BallGame::BALL_Y - BallGame::PROBE) / kCell);
    std::vector<Reach> reach(1);
    reach[0][j0].set(i0);
    std::vector<Row> from(lengths.size());
    for (int frame = 1; frame < kFrameLimit; ++frame) {
      Reach next{};
      for (int j = 0; j < kRows; ++j) {
        const Row& here = reach.back()[j];
        if (here.none()) continue;
        // The cells each length of step may start from.
        for (auto& f : from) f.reset();
        for (int i = 0; i < kColumns; ++i) {
          if (!here[i]) continue;
          const float c = clearanceAt(i, j, frame);
          for (std::size_t k = 0; k < lengths.size() && c > lengths[k] + 1; ++k) from[k][i] = true;
        }
        for (const auto& step : steps) {
          if (j + step.dy < 0 || j + step.dy >= kRows) continue;
          const Row& f = from[step.lengthClass];
          next[j + step.dy] |= step.dx >= 0 ? f << step.dx : f >> -step.dx;
        }
      }
      reach.push_back(next);
      for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i)
          if (next[j][i] && inGoal(i, j, frame)) return backtrack(reach, i, j);
    }
    throw std::runtime_error("no way through the ball run");
  }

  BallRunPlan backtrack(const std::vector<Reach>& reach, int i, int j) const {
    BallRunPlan result{{BallGame::BALL_X, BallGame::BALL_Y}, std::vector<rt::Point>(reach.size() - 1)};
    for (int frame = int(reach.size()) - 1; frame >= 1; --frame) {
      result.moves[frame - 1] = {cellX(i), cellY(j)};
      for (const auto& step : steps) {
        int pi = i - step.dx, pj = j - step.dy;
        if (pi < 0 || pj < 0 || pi >= kColumns || pj >= kRows) continue;
        if (reach[frame - 1][pj][pi] && mayStep(pi, pj, frame, step)) {
          i = pi, j = pj;
          break;
        }
      }
    }
    return result;
  }

  std::vector<const rt::DisplayObject*> walls;
  rt::Rect goalBox;
  std::vector<float> clearance;
  std::vector<Step> steps;
  std::vector<double> lengths;  // of the steps, each once, shortest first
};

}  // namespace

BallRunPlan planBallRun(const BallGame& game) { return Planner(game).plan(); }

BallPathWatch::BallPathWatch(BallGame& game)
    : game_(game), last_{game.ball_mc->x, game.ball_mc->y}, lastStrip_(game.hit_mc->x) {
  frames_ = game.addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

// The ball's way since the last frame, a pixel at a time, against the walls where they stand now
// (where the ball's own run met them in that frame).
void BallPathWatch::onFrame() {
  const rt::Point now{game_.ball_mc->x, game_.ball_mc->y};
  const double strip = game_.hit_mc->x;
  const std::string at = "at strip x " + std::to_string(int(lastStrip_)) + ": ";
  if (strip < lastStrip_) faults_.push_back(at + "the run restarted");
  if (strip >= lastStrip_ && game_.ball_mc->visible) {
    // Only the walls that come within a probe's reach of the way.
    std::vector<const rt::DisplayObject*> near;
    const double reach = BallGame::PROBE + 1;
    for (const auto* w : wallsOf(game_)) {
      auto b = w->getBounds(nullptr);
      if (std::max(last_.x, now.x) + reach >= b.x && std::min(last_.x, now.x) - reach <= b.right() &&
          std::max(last_.y, now.y) + reach >= b.y && std::min(last_.y, now.y) - reach <= b.bottom())
        near.push_back(w);
    }
    const int steps = std::max(1, int(std::ceil(std::hypot(now.x - last_.x, now.y - last_.y))));
    for (int k = 0; k <= steps && !near.empty(); ++k) {
      double x = last_.x + (now.x - last_.x) * k / steps, y = last_.y + (now.y - last_.y) * k / steps;
      if (probesHit(near, x, y)) {
        faults_.push_back(at + "the ball's way from (" + std::to_string(last_.x) + ", " + std::to_string(last_.y) +
                          ") to (" + std::to_string(now.x) + ", " + std::to_string(now.y) + ") meets a wall");
        break;
      }
    }
  }
  last_ = now;
  lastStrip_ = strip;
}

}  // namespace minigametest
