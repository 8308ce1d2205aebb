#include "src/layer/EffectsLayer.h"

void EffectsLayer::construct() {
  // The art covers the screen while an effect plays: taps end on the layer, not on its children.
  mouseChildren = false;
  addFrameScript(1, [this] { stop(); });
  addFrameScript(LIGHT_END_FRAME, [this] { gotoAndStop(1); });
  addFrameScript(SWITCH_FRAME, [this] {
    if (!cb_switchFunction) return;
    auto f = cb_switchFunction;
    auto id = houseId;
    f(id);
    cb_switchFunction = nullptr;
    houseId.reset();
  });
  addFrameScript(SWITCH_END_FRAME, [this] { gotoAndStop(1); });
  addFrameScript(SNOW_LOOP_FRAME, [this] { gotoAndPlay("xuehua"); });
  stop();
}

void EffectsLayer::light() { gotoAndPlay("light"); }

void EffectsLayer::switchMap() { gotoAndPlay("switchMap"); }

void EffectsLayer::setSwitchFunction(SwitchFunction f, std::optional<std::string> id) {
  cb_switchFunction = std::move(f);
  houseId = std::move(id);
}

void EffectsLayer::xuehua() { gotoAndPlay("xuehua"); }

void EffectsLayer::stopPlay() { gotoAndStop(1); }
