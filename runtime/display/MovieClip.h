#pragma once
// Timeline clips. Frames count from 1. A new clip plays from frame 1; every live playing clip
// advances one frame per tick, on or off the display list and visible or not. A frame script
// runs whenever the playhead enters its frame: by a tick, or at once by a goto (the last goto
// wins). A goto to the frame already shown runs nothing. Code takes over from the timeline
// (see TimelinePlacement.h): a child code took away stays away while the playhead is in its
// span, and a transform property code set is no longer keyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/ClipKey.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Timeline.h"
#include "runtime/display/TimelinePlacement.h"

namespace rt {

class MovieClip : public Sprite {
 public:
  // Only the library and rt::make hold the key (see ClipKey.h).
  explicit MovieClip(ClipKey);
  ~MovieClip() override;

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return timeline_->totalFrames; }
  // The label of the current frame or the nearest labelled frame before it; empty if none.
  std::string currentLabel() const;
  const std::map<std::string, int>& labels() const { return timeline_->labels; }
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame() { gotoAndStop(currentFrame_ + 1); }
  void prevFrame() { gotoAndStop(currentFrame_ - 1); }

  // Sets the script of a frame (replacing an earlier one). Scripts come from code.
  void addFrameScript(int frame, std::function<void()> script);
  // Sets the number of frames of a clip made in code.
  void setTotalFrames(int frames);

  // Used by the library and the frame loop.
  void setTimeline(std::shared_ptr<const Timeline> timeline);
  const Timeline& timeline() const { return *timeline_; }
  // Creates frame 1's timeline children; called once before construct().
  void buildFirstFrame();
  // Runs frame 1's script; called once when construction ends.
  void runInitialScript();
  // One tick: the playhead moves on; returns true when a frame was entered whose script is due.
  bool advance();
  // Runs the script due from the last advance, if the playhead is still there.
  void runPendingScript();
  int frameOfLabel(const std::string& label) const;

 private:
  void enterFrame(int frame);  // updates timeline children and keyframes
  void runScript(int frame);
  void gotoFrame(int frame, bool playAfter);
  int clampFrame(int frame) const;

  std::shared_ptr<const Timeline> timeline_;
  std::vector<TimelinePlacement> placements_;  // one per Timeline child
  std::map<int, std::function<void()>> scripts_;
  int currentFrame_ = 1;
  int pendingScriptFrame_ = 0;
  int scriptDepth_ = 0;
  bool playing_ = true;
};

}  // namespace rt
