#pragma once
// The pages of the grandfather's diary (info_mc of house8_3_yeriji), one page per frame. The
// field b records the way page 8 is reached: true from page 7, false from page 9; page 8 hands
// it to the basement, which reads the page once and afterwards turns past it.
#include <functional>

#include "runtime/display/MovieClip.h"

class House8DiaryPages : public rt::MovieClip {
 public:
  using rt::MovieClip::MovieClip;

  static constexpr int TALK_PAGE = 8;

  bool b = false;
  // The basement's onYeyeRiji, set by the room that owns the diary.
  std::function<void(bool)> cb_riji;

  void construct() override;
};
