#include "src/minigame/tube/TubeItem.h"

#include "runtime/events/Event.h"

namespace {
// The label of the turn into a state, and the rest picture of a state (the first frame of the
// turn that leaves it).
std::string turnInto(int state) { return "f" + std::to_string(state); }
std::string restOf(int state) { return "f" + std::to_string((state + 1) % 4); }
}  // namespace

const std::vector<std::string>& TubeItem::requiredNames() {
  static const std::vector<std::string> names{"mc"};
  return names;
}

void TubeItem::construct() {
  addFrameScript(1, [this] { stop(); });
  for (int end : {10, 20, 30}) addFrameScript(end, [this] { turnEnded(false); });
  addFrameScript(40, [this] { turnEnded(true); });
}

void TubeItem::turnEnded(bool backToStart) {
  if (backToStart) {
    isPlay(false);
    gotoAndStop(1);
  } else {
    stop();
    isPlay(false);
  }
  dispatchEvent(rt::Event(CHECK_RIGHT));
}

void TubeItem::setPic(std::shared_ptr<rt::DisplayObject> pic) {
  if (auto mc = getChild<rt::DisplayObjectContainer>("mc")) mc->addChild(std::move(pic));
}

void TubeItem::nextState() {
  if (isPlay()) return;
  state((_state + 1) % 4);
}

void TubeItem::state(int value) {
  if (isPlay()) return;
  _state = value;
  gotoAndPlay(turnInto(value));
  isPlay(true);
}

void TubeItem::setStateNoPlay(int value) {
  _state = value;
  gotoAndStop(restOf(value));
}

