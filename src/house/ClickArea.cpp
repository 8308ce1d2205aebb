#include "src/house/ClickArea.h"

#include "src/play/Game.h"

void ClickArea::construct() {
  houseIndex = static_cast<int>(params.number("houseIndex"));
  guId = params.string("guId");
  std::weak_ptr<Game> play = Game::game();
  click_ = addEventListener(rt::MouseEvent::CLICK, [this, play](rt::Event&) {
    if (auto g = play.lock()) g->onAreaClick(*this);
  });
}
