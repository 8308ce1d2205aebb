#pragma once
// A progress bar: an editor-made container whose child bar_mc is the fill, sized by value.
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace tools {

class SimpleBarCtrl {
 public:
  void setBar(std::shared_ptr<rt::DisplayObject> bar);
  // Throws for 0 or less; the former maximum stays.
  void setValueMax(std::int32_t n);
  // The fill's width becomes v / valueMax of the full width (not clamped). Ignored while no
  // valid maximum is set.
  void setValue(std::int32_t v);

 private:
  std::shared_ptr<rt::DisplayObject> _bar;
  std::int32_t _valueMax = 0;
  std::int32_t _barMax = 0;
};

class SimpleBar : public rt::Sprite {
 public:
  static constexpr const char* CLASS_NAME = "SimpleBar";
  void construct() override;
  void setValueMax(std::int32_t n) { ctrl_.setValueMax(n); }
  void setValue(std::int32_t v) { ctrl_.setValue(v); }

 private:
  SimpleBarCtrl ctrl_;
};

}  // namespace tools
