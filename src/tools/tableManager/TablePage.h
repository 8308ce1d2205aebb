#pragma once
// The base of a page indicator with previous and next buttons; a subclass supplies the look.
#include <functional>

#include "runtime/display/DisplayObjectContainer.h"

namespace tools {

class TablePage : public rt::Sprite {
 public:
  static constexpr int BTN_WIDTH = 21;
  using PageCallback = std::function<void(rt::Event*)>;

  virtual void init(int tWidth = 100);
  virtual void setPage(int c, int t);
  void setCallbackPrevPageButtonClick(PageCallback f) { cb_onPrevPageButtonClick = std::move(f); }
  void setCallbackNextPageButtonClick(PageCallback f) { cb_onNextPageButtonClick = std::move(f); }

  PageCallback cb_onPrevPageButtonClick;
  PageCallback cb_onNextPageButtonClick;

 protected:
  void onPrevPageButtonClick(rt::Event* e) {
    if (cb_onPrevPageButtonClick) cb_onPrevPageButtonClick(e);
  }
  void onNextPageButtonClick(rt::Event* e) {
    if (cb_onNextPageButtonClick) cb_onNextPageButtonClick(e);
  }
};

}  // namespace tools
