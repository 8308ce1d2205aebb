#pragma once
// What a clip knows of one child the timeline placed: the object, whether code has taken it
// away, and which of its transform properties code has set. Code takes over from the timeline:
// a child that code removes or moves is not made again while the playhead stays in its span,
// and a property that code set (seen as a value other than the one the timeline last gave it)
// is no longer changed by keys nor by the return to the placement of the span's start.
#include <array>
#include <memory>

#include "runtime/display/Timeline.h"

namespace rt {

class DisplayObject;

class TimelinePlacement {
 public:
  enum class State { Absent, Placed, TakenByCode };

  State state() const { return state_; }
  // The child while it is still where the timeline put it; marks it taken when it is not.
  std::shared_ptr<DisplayObject> present(const DisplayObject& clip);
  // A fresh instance was put in place: its placement now is the span's start placement.
  void placed(const std::shared_ptr<DisplayObject>& child);
  // The playhead left the span; the next entry makes the child anew.
  void left() {
    child_.reset();
    state_ = State::Absent;
  }
  // Gives the child the transform of `frame`: per property, the latest key at or before it,
  // else the start placement (never for visible, which only keys change). Properties set by
  // code are left alone.
  void applyFrame(const TimelineChild& entry, int frame);

 private:
  static constexpr std::size_t kCount = 7;  // x, y, scaleX, scaleY, rotation, alpha, visible
  using Values = std::array<double, kCount>;
  static Values read(const DisplayObject& obj);

  std::weak_ptr<DisplayObject> child_;
  State state_ = State::Absent;
  Values start_{};
  Values lastSet_{};
  std::array<bool, kCount> setByCode_{};
};

}  // namespace rt
