/*
 * Sets a bottle's number and matching picture frame, and shows a caption on tap until setPos gives
 * it a number other than EMPTY.
 */
#include "src/minigame/wine/WineBase.h"

#include "runtime/events/Event.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/MiniGameHost.h"

void WineBase::construct() {
  stop();
  pos = EMPTY;
  captionTap_ = addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    // The caption goes through the panel that holds the bottle.
    for (auto* p = parent(); p; p = p->parent())
      if (auto* panel = dynamic_cast<MiniGame*>(p)) return panel->host().showText("house8_kongping");
  });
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


// With 7 places and 3 chosen bottles, places 0 to 2 get their numbers and the other four are
// hidden with pos unchanged.
void showChosenBottles(std::span<const std::shared_ptr<WineBase>> places, const std::vector<int>& chosen) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i < chosen.size())
      places[i]->setPos(chosen[i]);
    else
      places[i]->visible = false;
  }
}
