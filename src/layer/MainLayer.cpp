/*
 * Binds its three parts, disables pointer input on the mask and the snow, and starts with the snow
 * at rest. The snow needs no driving from here once started: its last frame jumps back to the
 * label, so it repeats until stopPlay. setHouse replaces the room without touching either.
 */
#include "src/layer/MainLayer.h"

#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/tools/utils/clearChildren.h"

const std::vector<std::string>& MainLayer::requiredNames() {
  static const std::vector<std::string> names = {"house_mc", "mask_c_mc", "xuehua_mc"};
  return names;
}

void MainLayer::construct() {
  house_mc = childOf<rt::DisplayObjectContainer>(*this, "house_mc");
  mask_c_mc = childOf<rt::DisplayObject>(*this, "mask_c_mc");
  xuehua_mc = childOf<rt::MovieClip>(*this, "xuehua_mc");
  disablePointer(*mask_c_mc);
  disablePointer(*xuehua_mc);
  // The snow loops from its label by itself.
  xuehua_mc->addFrameScript(xuehua_mc->totalFrames(), [snow = xuehua_mc.get()] { snow->gotoAndPlay("xuehua"); });
  stopPlay();
}

void MainLayer::setHouse(std::shared_ptr<rt::DisplayObject> mc) {
  tools::clearChildren(*house_mc);
  if (mc) house_mc->addChild(std::move(mc));
}

void MainLayer::xuehua() { xuehua_mc->gotoAndPlay("xuehua"); }

void MainLayer::stopPlay() { xuehua_mc->gotoAndStop(1); }
