#include "src/minigame/wine/WineBase.h"

#include "runtime/events/Event.h"
#include "src/minigame/MiniGameHost.h"

void WineBase::construct() {
  stop();
  pos = EMPTY;
  captionTap_ = addEventListener(rt::MouseEvent::CLICK,
                                 [](rt::Event&) { MiniGameHost::current().showText("house8_kongping"); });
}

void WineBase::setPos(int n) {
  if (n < 1) {
    pos = n;
    visible = false;
    captionTap_.reset();
    return;
  }
  visible = true;
  pos = n;
  gotoAndStop(n);
  if (n != EMPTY) captionTap_.reset();
}

