/*
 * Turns a dotted path into a display object, and an object into a stage point where the pointer
 * reaches it. findByPath searches the tree for the first segment and takes the rest one level at a
 * time. tapPointOf tries candidate points through reaches, which asks the stage's hit test, so the
 * answer holds for the current display only.
 */
#include "runtime/harness/InstancePath.h"

#include <deque>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace rt {
namespace {

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream s(path);
  std::string part;
  while (std::getline(s, part, '.'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::shared_ptr<DisplayObject> childOf(const DisplayObjectContainer& c, const std::string& seg) {
  if (seg.size() > 1 && seg[0] == '#') {
    try {
      return c.getChildAt(std::stoi(seg.substr(1)));
    } catch (...) {
      // A segment that is no number, or an index that getChildAt throws on, counts as absent.
      return nullptr;
    }
  }
  return c.getChildByName(seg);
}

std::shared_ptr<DisplayObject> findDescendant(DisplayObjectContainer& root, const std::string& name) {
  std::deque<DisplayObjectContainer*> queue{&root};
  while (!queue.empty()) {
    auto* c = queue.front();
    queue.pop_front();
    // Children are checked before deeper levels, so the match nearest the root wins.
    if (auto found = childOf(*c, name)) return found;
    for (const auto& child : c->children())
      if (auto* cc = child->asContainer()) queue.push_back(cc);
  }
  return nullptr;
}

bool reaches(Stage& stage, const DisplayObject& obj, Point p) {
  InteractiveObject* t = stage.hitTarget(p.x, p.y);
  for (const DisplayObject* node = t; node; node = node->parent())
    if (node == &obj) return true;
  // A plain shape is never a target itself: a tap on it reaches its nearest enabled ancestor.
  auto* c = t->asContainer();
  // The stage is excluded: it contains everything displayed, so reaching it says nothing about
  // obj.
  return c && c != &stage && c->contains(&obj) && obj.hitTestPoint(p.x, p.y, true);
}

}  // namespace

std::shared_ptr<DisplayObject> findByPath(Stage& stage, const std::string& path) {
  auto parts = split(path);
  if (parts.empty()) return nullptr;
  // Only this first match is followed: if it lacks the next segment the result is null, even when
  // another object of the same name has it.
  std::shared_ptr<DisplayObject> node = findDescendant(stage, parts[0]);
  for (std::size_t i = 1; node && i < parts.size(); ++i) {
    auto* c = node->asContainer();
    node = c ? childOf(*c, parts[i]) : nullptr;
  }
  return node;
}

std::optional<Point> tapPointOf(Stage& stage, const DisplayObject& obj) {
  Rect b = obj.getBounds(&stage);
  if (b.isEmpty()) return std::nullopt;
  Point centre{b.x + b.width / 2, b.y + b.height / 2};
  if (reaches(stage, obj, centre)) return centre;
  constexpr int kSteps = 12;
  for (int iy = 0; iy <= kSteps; ++iy)
    for (int ix = 0; ix <= kSteps; ++ix) {
      // Cell centres of a 13 by 13 grid: over a width of 130 the offsets are 5, 15 and so on to
      // 125, so none lies on the edge.
      Point p{b.x + b.width * (ix + 0.5) / (kSteps + 1), b.y + b.height * (iy + 0.5) / (kSteps + 1)};
      if (reaches(stage, obj, p)) return p;
    }
  return std::nullopt;
}

Point tapPointAt(Stage& stage, const std::string& path) {
  auto obj = findByPath(stage, path);
  if (!obj) throw std::runtime_error("no instance at " + path);
  auto p = tapPointOf(stage, *obj);
  if (!p) throw std::runtime_error("the instance at " + path + " cannot be tapped now");
  return *p;
}

}  // namespace rt
