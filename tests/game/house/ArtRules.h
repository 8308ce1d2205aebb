#pragma once
// The rules a player's eye needs from the art, checked on the stage as it is drawn now, at 1x:
// - every text that is seen (a label of a look, or a shown text field) is at least 10 px high,
//   lies inside the stage, never lies over another text or partly over a target's object
//   (a text written wholly on one object is that object's inscription), and its pixels stand
//   out from the pixels behind them by a contrast of at least 4.5:1;
// - every target on the stage (a hotspot, a button, a cell) has a drawn object of at least 16 x 16 px whose
//   edge stands out from what lies around it by a contrast of at least 3:1.
// Contrast is the relative-luminance ratio of the colours as rendered (alpha, covers, everything).
// And for the hotspots, that a tap lands where the eye aims:
// - a hotspot covers at least half of the piece under its middle (unless that piece is over
//   twice its size: then the hotspot marks a thing lying on it);
// - a text on or beside the objects of hotspots (a name) lies inside one of them.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace arttest {

// Something the player must find or tap: a name for messages, the rectangle, in stage pixels,
// of what is drawn for it, and the pieces it is drawn of (none: the rectangle is one piece). The
// object stands out when one of its pieces of at least 8 px a side (or the rectangle) does.
struct Target {
  std::string name;
  rt::Rect object;
  std::vector<rt::Rect> parts;
  rt::Rect spot{};    // a hotspot's tap area on the stage; empty for other targets
  rt::Rect middle{};  // the smallest piece under a hotspot's middle
};

// The hotspots shown under root, each with the object it marks: the pieces drawn under root that
// lie mostly inside the hotspot, joined with the smallest piece under its middle. Walls, floors
// and other bands across the stage are no object, nor a piece that a later opaque rectangle
// covers whole; a hotspot over nothing shown is left out.
std::vector<Target> hotspotTargets(rt::DisplayObject& root);
// The buttons shown under root, each its drawn state's bounds.
std::vector<Target> buttonTargets(rt::DisplayObject& root);
// One drawn thing that takes taps itself: its bounds on the stage.
Target drawnTarget(const std::string& name, const rt::DisplayObject& object);

// Every break of the rules above by what root draws (texts under root; the given targets), one
// message each, starting with `where`. The stage is rendered as it stands; nothing runs.
std::vector<std::string> artFaults(rt::Stage& stage, rt::DisplayObject& root, const std::vector<Target>& targets,
                                   const std::string& where);

// Every hotspot of the given targets that misses what it marks (the rules above), one message each.
std::vector<std::string> tapAreaFaults(rt::Stage& stage, rt::DisplayObject& root, const std::vector<Target>& targets,
                                       const std::string& where);

// The contrast ratio of two colours 0xRRGGBB (1 to 21).
double contrast(std::uint32_t a, std::uint32_t b);

}  // namespace arttest
