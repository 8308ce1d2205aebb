/*
 * Copies instance parameters into fields and locks a weak play pointer at each click.
 */
#include "src/house/ClickArea.h"

#include "src/play/Play.h"

void ClickArea::construct() {
  houseIndex = static_cast<int>(params.number("houseIndex"));
  guId = params.string("guId");
  click_ = addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    if (auto g = play_.lock()) g->onAreaClick(*this);
  });
}
