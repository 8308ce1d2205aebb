/*
 * Rests on frame 1 and looks the crosshair up afresh on each call, since that child exists on one
 * frame only.
 */
#include "src/layer/SightLayer.h"

#include "src/layer/disablePointer.h"

void SightLayer::construct() {
  disablePointer(*this);
  addFrameScript(1, [this] { stop(); });
  stop();
}

std::shared_ptr<rt::MovieClip> SightLayer::zhunxing_mc() const { return getChild<rt::MovieClip>("zhunxing_mc"); }
