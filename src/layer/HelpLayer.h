#pragma once
// A paged viewer of help clips (one page per frame of the clip).
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

class HelpLayer : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static const std::vector<std::string>& requiredNames();
  static constexpr int OPENED_FRAME = 4;
  static constexpr int CLOSED_FRAME = 7;
  void construct() override;

  std::shared_ptr<rt::MovieClip> body() const { return body_; }
  // Shows the help clip on the page where it was last left; none hides the layer.
  void setBody(std::shared_ptr<rt::MovieClip> mc);
  void playHelp();
  void overHelp();
  void onPrevClick(rt::Event& e);
  void onNextClick(rt::Event& e);
  void onCloseClick(rt::Event& e);

  std::shared_ptr<rt::DisplayObjectContainer> mc_mc;
  std::shared_ptr<rt::DisplayObjectContainer> body_mc;
  std::shared_ptr<rt::SimpleButton> prev_btn, next_btn, close_btn;

 private:
  void refreshPageButtons();
  std::shared_ptr<rt::MovieClip> body_;
  rt::Subscriptions subs_;
};
