#pragma once
// The editor-made part of a timeline clip: frame count, labels, frame stops, and the children
// placed on the timeline with their frame spans and keyframed transforms.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

// Transform values that a keyframe sets; unset members keep their value.
struct KeyframeProps {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

struct TimelineChild {
  std::string name;  // instance name, may be empty
  int firstFrame = 1;
  int lastFrame = 1;  // inclusive
  // Makes a fresh instance (with its instance parameters and placement applied).
  std::function<std::shared_ptr<DisplayObject>()> create;
  std::map<int, KeyframeProps> keyframes;
};

struct Timeline {
  int totalFrames = 1;
  std::map<std::string, int> labels;
  std::set<int> stops;
  std::vector<TimelineChild> children;  // bottom to top
};

}  // namespace rt
