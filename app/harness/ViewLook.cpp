/*
 * Walks the display trees of a room's views and writes a text state for named children, keyed by
 * dotted path; roomLook starts one walk per view that has a clip.
 */
#include "app/harness/ViewLook.h"

#include "runtime/display/MovieClip.h"
#include "src/house/HouseBase.h"
#include "src/house/HousePicVO.h"

namespace gamesupport {

void describeChildren(const rt::DisplayObject& node, const std::string& path, Look& out) {
  const auto* c = node.asContainer();
  if (!c) return;
  for (int i = 0; i < c->numChildren(); ++i) {
    const auto& child = *c->getChildAt(i);
    // This skips the subtree too: a named clip under an unnamed one is not recorded.
    if (child.name.empty()) continue;
    const std::string p = path + "." + child.name;
    if (child.name != "mask_mc") {
      std::string state = child.visible ? "shown" : "hidden";
      if (const auto* mc = dynamic_cast<const rt::MovieClip*>(&child); mc && child.visible)
        state += " @" + std::to_string(mc->currentFrame());
      out[p] = state;
    }
    // Reached for hidden children as well, so their named descendants still get entries.
    describeChildren(child, p, out);
  }
}

Look roomLook(const HouseBase& room) {
  Look look;
  for (const auto& [id, vo] : room.picObj)
    if (vo && vo->pic) describeChildren(*vo->pic, id, look);
  return look;
}

}  // namespace gamesupport
