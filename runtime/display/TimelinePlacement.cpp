/*
 * Moves one timeline child between keyframes without overriding what code did to it. A property
 * has the same index in read, write and keyValue, so one loop in applyFrame serves them all.
 * placed must run first, as it records the baseline that later frames are compared with.
 */
#include "runtime/display/TimelinePlacement.h"

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {
namespace {
constexpr std::size_t kVisible = 6;

std::optional<double> keyValue(const KeyframeProps& k, std::size_t i) {
  switch (i) {
    case 0: return k.x;
    case 1: return k.y;
    case 2: return k.scaleX;
    case 3: return k.scaleY;
    case 4: return k.rotation;
    case 5: return k.alpha;
    default: return k.visible ? std::optional<double>(*k.visible ? 1.0 : 0.0) : std::nullopt;
  }
}

void write(DisplayObject& obj, std::size_t i, double v) {
  switch (i) {
    case 0: obj.x = v; break;
    case 1: obj.y = v; break;
    case 2: obj.scaleX = v; break;
    case 3: obj.scaleY = v; break;
    case 4: obj.rotation = v; break;
    case 5: obj.alpha = v; break;
    default: obj.visible = v != 0; break;
  }
}
}  // namespace

TimelinePlacement::Values TimelinePlacement::read(const DisplayObject& obj) {
  return {obj.x, obj.y, obj.scaleX, obj.scaleY, obj.rotation, obj.alpha, obj.visible ? 1.0 : 0.0};
}

// An expired child counts as taken, like one with another parent. The answer then stays null until
// placed is called again.
std::shared_ptr<DisplayObject> TimelinePlacement::present(const DisplayObject& clip) {
  if (state_ != State::Placed) return nullptr;
  auto child = child_.lock();
  if (child && child->parent() == &clip) return child;
  child_.reset();
  state_ = State::TakenByCode;  // removed or moved away by code
  return nullptr;
}

void TimelinePlacement::placed(const std::shared_ptr<DisplayObject>& child) {
  child_ = child;
  state_ = State::Placed;
  start_ = read(*child);
  // Starts equal to the placement, so the first applyFrame sees a difference only where code wrote
  // since.
  lastSet_ = start_;
  setByCode_.fill(false);
}

void TimelinePlacement::applyFrame(const TimelineChild& entry, int frame) {
  auto child = child_.lock();
  if (!child || entry.keyframes.empty()) return;
  Values now = read(*child);
  auto after = entry.keyframes.upper_bound(frame);
  for (std::size_t i = 0; i < kCount; ++i) {
    if (now[i] != lastSet_[i]) setByCode_[i] = true;
    if (setByCode_[i]) continue;
    std::optional<double> value;
    // Walks back from the last key not after the frame until one sets this property. With x=10 and
    // alpha=1 at key 1 and x=20 at key 5, frame 7 gets x=20 and alpha=1.
    for (auto k = after; k != entry.keyframes.begin() && !value;) value = keyValue((--k)->second, i);
    if (!value && i != kVisible) value = start_[i];
    if (!value) continue;
    write(*child, i, *value);
    lastSet_[i] = *value;
  }
}

}  // namespace rt
