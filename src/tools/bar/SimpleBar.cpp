/*
 * Scales a fill's width to value over maximum, based on the full width measured when the bar is
 * set.
 */
#include "src/tools/bar/SimpleBar.h"

#include <stdexcept>

namespace tools {

void SimpleBarCtrl::setBar(std::shared_ptr<rt::DisplayObject> bar) {
  _bar = std::move(bar);
  // Measured once, here, because setValue overwrites the width; fractions are cut off.
  _barMax = _bar ? static_cast<std::int32_t>(_bar->width()) : 0;
}

void SimpleBarCtrl::setValueMax(std::int32_t n) {
  if (n <= 0) throw std::invalid_argument("最大值为0或负数,这玩意不支持,或者说,输错了吧?");
  _valueMax = n;
}

void SimpleBarCtrl::setValue(std::int32_t v) {
  if (!_bar || _valueMax <= 0) return;
  // The cast keeps the division fractional: 30 of 120 on a full width of 200 gives 50.
  _bar->setWidth(static_cast<double>(v) / _valueMax * _barMax);
}

void SimpleBar::construct() { ctrl_.setBar(getChildByName("bar_mc")); }

}  // namespace tools
