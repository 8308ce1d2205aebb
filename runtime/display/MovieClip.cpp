/*
 * Moves a playhead over a timeline, keeps the timeline's children in step with it and runs frame
 * scripts. Ticks and gotos both change frame through enterFrame, then apply the frame's stop, then
 * come to its script. A goto runs the script at once; a tick leaves it in pendingScriptFrame_ for
 * runPendingScript. During setup, setTimeline must come before buildFirstFrame, because it sizes
 * the placements that enterFrame indexes.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Runtime.h"

namespace rt {
namespace {
// Scripts nest when one makes a goto to another scripted frame. In each clip 64 levels may run;
// the next one throws.
constexpr int kMaxScriptDepth = 64;

// One immutable instance serves all clips without a timeline, so timeline_ can be read without a
// null check.
std::shared_ptr<const Timeline> emptyTimeline() {
  static const auto t = std::make_shared<const Timeline>();
  return t;
}
}  // namespace

MovieClip::MovieClip(ClipKey) : timeline_(emptyTimeline()) {}
MovieClip::~MovieClip() = default;

std::string MovieClip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  // The map is in name order, not frame order, so the whole of it is scanned. With labels on
  // frames 1 and 10, frame 7 reports the one on 1.
  for (const auto& [name, frame] : timeline_->labels)
    if (frame <= currentFrame_ && frame > bestFrame) {
      best = name;
      bestFrame = frame;
    }
  return best;
}

int MovieClip::frameOfLabel(const std::string& label) const {
  auto it = timeline_->labels.find(label);
  if (it == timeline_->labels.end())
    throw std::invalid_argument("MovieClip '" + name + "': no frame label '" + label + "'");
  return it->second;
}

// Lets nextFrame on the last frame and prevFrame on the first stay put. The timeline must have at
// least one frame, as std::clamp needs ordered limits.
int MovieClip::clampFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false); }
void MovieClip::gotoAndStop(const std::string& label) { gotoFrame(frameOfLabel(label), false); }
void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true); }
void MovieClip::gotoAndPlay(const std::string& label) { gotoFrame(frameOfLabel(label), true); }

void MovieClip::gotoFrame(int frame, bool playAfter) {
  // Set before the early return, so a goto to the current frame still starts or stops the clip.
  playing_ = playAfter;
  frame = clampFrame(frame);
  if (frame == currentFrame_) return;
  pendingScriptFrame_ = 0;
  enterFrame(frame);
  // A frame stop overrides gotoAndPlay. The script comes afterwards, so it can call play() and
  // have the last word.
  if (timeline_->stops.count(frame)) playing_ = false;
  runScript(frame);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (script)
    scripts_[frame] = std::move(script);
  else
    scripts_.erase(frame);
}

void MovieClip::setTotalFrames(int frames) {
  // Works on a copy because other clips may share the timeline. The child count is unchanged, so
  // placements_ still matches.
  auto t = std::make_shared<Timeline>(*timeline_);
  t->totalFrames = std::max(1, frames);
  timeline_ = std::move(t);
}

void MovieClip::setTimeline(std::shared_ptr<const Timeline> timeline) {
  timeline_ = timeline ? std::move(timeline) : emptyTimeline();
  placements_.assign(timeline_->children.size(), {});
}

void MovieClip::buildFirstFrame() {
  enterFrame(1);
  if (timeline_->stops.count(1)) playing_ = false;
}

void MovieClip::runInitialScript() { runScript(1); }

void MovieClip::enterFrame(int frame) {
  currentFrame_ = frame;
  const auto& entries = timeline_->children;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    auto& placement = placements_[i];
    bool wanted = frame >= entry.firstFrame && frame <= entry.lastFrame;
    auto present = placement.present(*this);
    if (!wanted) {
      if (present) removeChild(present.get());
      placement.left();
      continue;
    }
    // Tests the state and not just a null present, so that a child code took away is not made
    // again within its span.
    if (placement.state() == TimelinePlacement::State::Absent && entry.create) {
      present = entry.create();
      // Above the nearest earlier timeline child that is shown, else at the bottom.
      int index = 0;
      // Asks for the real index because code may have added children in between. If the entry just
      // below is hidden and the one before it sits at index 2, the new child goes to 3.
      for (std::size_t j = i; j-- > 0;) {
        if (auto below = placements_[j].present(*this)) {
          index = getChildIndex(below.get()) + 1;
          break;
        }
      }
      placement.placed(present);
      addChildAt(present, index);
    }
    placement.applyFrame(entry, frame);
  }
}

void MovieClip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  if (scriptDepth_ >= kMaxScriptDepth)
    throw std::runtime_error("MovieClip '" + name + "': frame scripts call gotos without end");
  auto script = it->second;  // the script may replace itself
  // Each script is its own error boundary: the frame around it (a parent's other children,
  // its stop, the code after a goto) goes on as if it had returned.
  ++scriptDepth_;
  Runtime::instance().guarded(script);
  --scriptDepth_;
}

bool MovieClip::advance() {
  pendingScriptFrame_ = 0;
  if (!playing_) return false;
  // Wraps from the last frame to 1. A clip with one frame gets its current frame back, so it
  // enters nothing and its script does not repeat.
  int next = currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1;
  if (next == currentFrame_) return false;
  enterFrame(next);
  if (timeline_->stops.count(next)) playing_ = false;
  if (!scripts_.count(next)) return false;
  pendingScriptFrame_ = next;
  return true;
}

void MovieClip::runPendingScript() {
  int frame = pendingScriptFrame_;
  // Cleared first, so a second call without a new advance runs nothing.
  pendingScriptFrame_ = 0;
  if (frame != 0 && frame == currentFrame_) runScript(frame);
}

}  // namespace rt
